/*
 * Checks the store links while they are read and blanks unusable ones, so callers can test for an
 * empty string. The constructor then checks the table as a whole.
 */
#include "data/StoreTable.h"

namespace dino {

namespace {

bool IsHttps(std::string_view text) {
    return text.starts_with("https://");
}

}  // namespace

StoreData StoreData::Read(RecordReader& reader) {
    StoreData d;
    d.PageTemplate = reader.String("PageTemplate");
    d.ApplicationId = reader.String("ApplicationId");
    d.PromotedProductId = reader.String("PromotedProductId");
    d.GamePage = reader.String("GamePage");
    // Only https pages open; anything else would hand the desktop another kind of link.
    if (!IsHttps(d.PageTemplate) || d.PageTemplate.find("{0}") == std::string::npos) {
        reader.Reject("PageTemplate", "is not an https link with {0}; no store page opens");
        d.PageTemplate.clear();
    }
    // An empty GamePage is allowed and means none, whereas an empty PageTemplate is rejected
    // above.
    if (!d.GamePage.empty() && !IsHttps(d.GamePage)) {
        reader.Reject("GamePage", "is not an https link; no game page opens");
        d.GamePage.clear();
    }
    return d;
}

StoreTable::StoreTable(std::string_view content) : TableBase(ClassName, content) {
    // Text that failed to parse already has its own problem, so the missing record is not reported
    // on top.
    if (IsValid() && !ContainsKey(Common))
        AddProblem(fmt::format("{}: the record \"{}\" is missing", ClassName, Common));
}

}  // namespace dino
