#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "quern/core/xml_attribute.h"

namespace quern {

/// How the writer lays an element out.
enum class xmlLayoutOptions {
    None = 0,
    CascadeAttributes = 1,  ///< More than four attributes go on a line each.
    SortAttributes = 2,
    Auto = 3,
    SeparateChildren = 4,  ///< An empty line after each child.
    SortChildren = 8,
};

template <>
inline constexpr bool isFlagEnum<xmlLayoutOptions> = true;

/// An XML element. Its children and attributes are shared objects: a copy of the element refers to the same ones,
/// and a reference to one stays good while others are added. Names are compared exactly.
class xmlNode {
public:
    using childList = std::vector<std::shared_ptr<xmlNode>>;
    using attributeList = std::vector<std::shared_ptr<xmlAttribute>>;

    /// Walks the children.
    struct iterator {
        xmlNode& operator*() const { return **child; }
        iterator& operator++() { return *this = {child + 1}; }
        bool operator==(const iterator&) const = default;

        childList::const_iterator child;
    };

    /// An empty element; without a name it is called "Undefined".
    xmlNode() = default;
    explicit xmlNode(std::string_view name, attributeList attributes = {});
    xmlNode(std::string_view name, xmlAttribute a);
    xmlNode(std::string_view name, xmlAttribute a1, xmlAttribute a2);

    /// Drops the name, the text, the attributes and the children; the layout stays.
    void clear();

    /// Whether the element has text.
    bool hasValue() const { return !valueString.empty(); }

    /// Whether this is a declaration such as "?xml".
    bool isDeclarator() const { return name.starts_with('?'); }

    /// Whether every bit of `flag` is set in the layout.
    bool getLayoutFlag(xmlLayoutOptions flag) const { return (layoutOptions & flag) == flag; }

    // Children

    int count() const { return static_cast<int>(children.size()); }
    bool hasChildren() const { return !children.empty(); }
    iterator begin() const { return {children.begin()}; }
    iterator end() const { return {children.end()}; }

    /// The child at a position; throws std::out_of_range when there is none.
    xmlNode& getChild(int pos) const { return *children.at(pos); }
    xmlNode& operator[](int pos) const { return getChild(pos); }

    /// Appends a child that others may hold too; null is ignored.
    void add(std::shared_ptr<xmlNode> child);

    /// Appends a child and returns it in its place.
    xmlNode& add(xmlNode child);

    /// Appends an empty child and returns it.
    xmlNode& createChild(std::string_view nodeName) { return add(xmlNode(nodeName)); }

    /// The first child of that name; throws std::runtime_error when there is none.
    xmlNode& findChild(std::string_view type) const;

    /// The first child of that name, or null.
    xmlNode* tryFindChild(std::string_view name) const;
    bool tryFindChild(std::string_view name, xmlNode*& node) const;

    /// How many elements of the subtree, this one included, have the attribute.
    int countChildrenRecursiveByAttribute(std::string_view requiredAttribute) const;

    // Attributes

    /// The first attribute of that name; throws std::runtime_error when there is none.
    xmlAttribute& getAttribute(std::string_view name) const;

    /// The first attribute of that name, or null.
    xmlAttribute* tryGetAttribute(std::string_view name) const;
    bool tryGetAttribute(std::string_view name, xmlAttribute*& attribute) const;
    bool hasAttribute(std::string_view name) const { return tryGetAttribute(name) != nullptr; }

    /// Removes the attributes called `name` and appends the given one.
    void setAttribute(std::string_view name, std::shared_ptr<xmlAttribute> attribute);

    /// Removes every attribute of that name.
    void tryRemoveAttribute(std::string_view name);

    /// The attribute of that name, emptied in its place or newly appended.
    xmlAttribute& createAttribute(std::string_view name);

    /// The same, holding `value`. A text is not split.
    template <class T>
    xmlAttribute& createAttribute(std::string_view name, const T& value) {
        xmlAttribute filled(name, value);
        return createAttribute(name) = std::move(filled);
    }

    /// All values of an attribute as one text, or `defaultVal` when it is absent.
    std::string tryGetAttributeString(std::string_view name, std::string_view defaultVal) const;

    /// The first value of an attribute, or `defaultVal` when it is absent. A value that does not convert gives 0.
    int tryGetAttributeInt(std::string_view name, int defaultVal) const;
    float tryGetAttributeFloat(std::string_view name, float defaultVal) const;
    bool tryGetAttributeBool(std::string_view name, bool defaultVal) const;

    /// The member that an attribute names, or `defaultVal` when it is absent. An unknown name throws.
    template <class E>
    E tryGetAttributeEnum(std::string_view name, E defaultVal) const {
        const xmlAttribute* attribute = tryGetAttribute(name);
        return attribute ? attribute->getEnum<E>() : defaultVal;
    }

    // Writing. Nothing is escaped, and a layout that sorts reorders the tree itself.

    /// The element and its subtree, indented by `tabs`. An element with children does not write its text.
    std::string ToString();
    void ToString(int tabs, std::string& builder);

    /// The opening tag alone.
    std::string nodeString();
    void nodeString(int tabs, std::string& builder);

    /// The order of sorted attributes: alphabetical. Gives -1, 0 or 1.
    static int defaultCompareAttributes(const xmlAttribute& a, const xmlAttribute& b);

    /// The order of sorted children: fewer children first, then alphabetical. Gives -1, 0 or 1.
    static int defaultCompareNodes(const xmlNode& a, const xmlNode& b);

    std::string name{undefinedName};
    std::string valueString;  ///< The text between the tags, neither trimmed nor decoded.
    attributeList attributes;
    childList children;
    xmlLayoutOptions layoutOptions = xmlLayoutOptions::Auto;

private:
    static constexpr std::string_view undefinedName = "Undefined";
};

}  // namespace quern
