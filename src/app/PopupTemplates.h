#pragma once
// The popup templates of bundle UI, registered as code factories.
namespace dino {

void RegisterPopupTemplates();

}  // namespace dino
