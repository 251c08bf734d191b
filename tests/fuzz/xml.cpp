// Any bytes as an XML file: it is read, every value is converted, and the tree is written.

#include "quern/core/plinth_xml.h"
#include "quern/core/utf8.h"
#include "quern/core/xml_collection.h"
#include "quern/core/xml_globals_sheet.h"
#include "tests/fuzz/fuzzing.h"

namespace {

using namespace quern;

void convertValues(const xmlNode& node) {
    for (const auto& attribute : node.attributes) {
        int number = 0;
        attribute->isInteger(number);
        attribute->valueBool();
        attribute->valuePoint2();
        plinthXml::getColor(*attribute);
        plinthXml::getQuaternion(*attribute);
        fuzz::require(node.tryGetAttribute(attribute->name) == attribute.get(), "An attribute's name is unique.");
    }
    for (const xmlNode& child : node) convertValues(child);
}

void tryDocument(std::string_view text, const std::shared_ptr<const xmlGlobalsSheet>& globals) {
    xmlCollection document;
    try {
        document = xmlCollection(text, globals);
    } catch (const std::runtime_error&) {
        return;  // An unknown encoding, or too deep a nesting.
    }
    convertValues(*document.root);
    document.ToString();
}

}  // namespace

void fuzz::tryInput(std::string_view input) {
    static const auto globals = std::make_shared<xmlGlobalsSheet>(xmlGlobalsSheet::variables{{"size", "3 4"}});

    tryDocument(input, nullptr);
    tryDocument(utf8::fromFileBytes(std::string(input)), globals);
}
