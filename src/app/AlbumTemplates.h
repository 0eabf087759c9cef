#pragma once
// The album's templates: the album popup, its entry element, the new-decoration popup
// and the share popup, registered as code factories.
namespace dino {

void RegisterAlbumTemplates();

}  // namespace dino
