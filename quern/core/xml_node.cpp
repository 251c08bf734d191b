#include "quern/core/xml_node.h"

#include <algorithm>
#include <stdexcept>

#include "quern/core/string_tools.h"

namespace quern {
namespace {

template <class T>
T* findByName(const std::vector<std::shared_ptr<T>>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &T::name);
    return found == list.end() ? nullptr : found->get();
}

}  // namespace

xmlNode::xmlNode(std::string_view name, attributeList attributes) : name(name), attributes(std::move(attributes)) {}

xmlNode::xmlNode(std::string_view name, xmlAttribute a)
    : name(name), attributes{std::make_shared<xmlAttribute>(std::move(a))} {}

xmlNode::xmlNode(std::string_view name, xmlAttribute a1, xmlAttribute a2) : xmlNode(name, std::move(a1)) {
    attributes.push_back(std::make_shared<xmlAttribute>(std::move(a2)));
}

void xmlNode::clear() {
    name = undefinedName;
    valueString.clear();
    attributes.clear();
    children.clear();
}

void xmlNode::add(std::shared_ptr<xmlNode> child) {
    if (child) {
        children.push_back(std::move(child));
    }
}

xmlNode& xmlNode::add(xmlNode child) {
    return *children.emplace_back(std::make_shared<xmlNode>(std::move(child)));
}

xmlNode& xmlNode::findChild(std::string_view type) const {
    if (xmlNode* child = tryFindChild(type)) {
        return *child;
    }
    throw std::runtime_error("Could not find child \"" + std::string(type) + "\"!");
}

xmlNode* xmlNode::tryFindChild(std::string_view name) const {
    return findByName(children, name);
}

bool xmlNode::tryFindChild(std::string_view name, xmlNode*& node) const {
    node = tryFindChild(name);
    return node != nullptr;
}

int xmlNode::countChildrenRecursiveByAttribute(std::string_view requiredAttribute) const {
    int total = hasAttribute(requiredAttribute) ? 1 : 0;
    for (const xmlNode& child : *this) {
        total += child.countChildrenRecursiveByAttribute(requiredAttribute);
    }
    return total;
}

xmlAttribute& xmlNode::getAttribute(std::string_view name) const {
    if (xmlAttribute* attribute = tryGetAttribute(name)) {
        return *attribute;
    }

    // Writing sorts, so the tag is taken from a copy.
    throw std::runtime_error("Could not find attribute \"" + std::string(name) + "\" in " +
                             xmlNode(*this).nodeString());
}

xmlAttribute* xmlNode::tryGetAttribute(std::string_view name) const {
    return findByName(attributes, name);
}

bool xmlNode::tryGetAttribute(std::string_view name, xmlAttribute*& attribute) const {
    attribute = tryGetAttribute(name);
    return attribute != nullptr;
}

void xmlNode::setAttribute(std::string_view name, std::shared_ptr<xmlAttribute> attribute) {
    tryRemoveAttribute(name);
    if (attribute) {
        attributes.push_back(std::move(attribute));
    }
}

void xmlNode::tryRemoveAttribute(std::string_view name) {
    // The name is copied because it may belong to an attribute that goes.
    std::erase_if(attributes,
                  [unwanted = std::string(name)](const auto& attribute) { return attribute->name == unwanted; });
}

xmlAttribute& xmlNode::createAttribute(std::string_view name) {
    if (xmlAttribute* existing = tryGetAttribute(name)) {
        existing->clear();
        return *existing;
    }
    return *attributes.emplace_back(std::make_shared<xmlAttribute>(name));
}

std::string xmlNode::tryGetAttributeString(std::string_view name, std::string_view defaultVal) const {
    const xmlAttribute* attribute = tryGetAttribute(name);
    return attribute ? attribute->combinedValues() : std::string(defaultVal);
}

int xmlNode::tryGetAttributeInt(std::string_view name, int defaultVal) const {
    const xmlAttribute* attribute = tryGetAttribute(name);
    return attribute ? attribute->valueInt() : defaultVal;
}

float xmlNode::tryGetAttributeFloat(std::string_view name, float defaultVal) const {
    const xmlAttribute* attribute = tryGetAttribute(name);
    return attribute ? attribute->valueFloat() : defaultVal;
}

bool xmlNode::tryGetAttributeBool(std::string_view name, bool defaultVal) const {
    const xmlAttribute* attribute = tryGetAttribute(name);
    return attribute ? attribute->valueBool() : defaultVal;
}

int xmlNode::defaultCompareAttributes(const xmlAttribute& a, const xmlAttribute& b) {
    return stringTools::compareAlphabetical(a.name, b.name);
}

int xmlNode::defaultCompareNodes(const xmlNode& a, const xmlNode& b) {
    return a.count() != b.count() ? mathr::compare(a.count(), b.count())
                                  : stringTools::compareAlphabetical(a.name, b.name);
}

}  // namespace quern
