/*
 * Turns one scene entry, with its templates, parameters and repeats, into plain objects that have
 * these written out. `expand` makes the rounds of a repeat and hands each to `expandOne`, which
 * fills in parameters, expands the template and lays the entry's own settings over it. `overlay`
 * calls `expand` again for each child, so the three recurse together, and the depth passed along
 * bounds them. All of them work on copies, so a template's document stays as it was loaded.
 */
#include "engine/scene/object_outline.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/resource_files.h"
#include "engine/math/vector.h"
#include "engine/scene/field_types.h"

namespace engine {

namespace {

constexpr int maximumDepth = 64;
constexpr long long maximumRepeats = 100000;

/// Named values, as the entries of a map.
using Parameters = std::vector<DataNode>;

std::vector<DataNode> expand(DataNode entry, int depth);

DataNode textNode(const DataNode& place, std::string key, std::string text) {
    return {DataNode::Kind::Text, std::move(key), std::move(text), {}, place.file, place.line};
}

/// Removes the entry from the map and hands it over; an empty node when there is none.
DataNode take(DataNode& map, std::string_view key) {
    DataNode* entry = map.find(key);
    if (!entry) return {};
    DataNode taken = std::move(*entry);
    map.items.erase(map.items.begin() + (entry - map.items.data()));
    return taken;
}

// An added entry starts empty, with the map's file and line for error messages. The reference
// holds only until the map's items change again.
DataNode& entryOf(DataNode& map, std::string_view key) {
    if (DataNode* entry = map.find(key)) return *entry;
    return map.items.emplace_back(DataNode{DataNode::Kind::Empty, std::string(key), {}, {}, map.file, map.line});
}

/// Replaces each "<name>", also one that is a whole key. A value that is nothing but one of them may become a list or a
/// map.
void substitute(DataNode& node, const Parameters& parameters) {
    // Items go first, so that a list or map put in for a mark below is not searched in turn.
    for (DataNode& item : node.items) substitute(item, parameters);
    for (const DataNode& parameter : parameters) {
        if (node.key.starts_with('<') && node.key == '<' + parameter.key + '>') node.key = parameter.asText();
    }
    if (node.text.find('<') == std::string::npos) return;
    for (const DataNode& parameter : parameters) {
        const std::string mark = '<' + parameter.key + '>';
        if (node.text == mark) {
            std::string key = std::move(node.key);
            node = parameter;
            node.key = std::move(key);
            return;
        }
        for (auto at = node.text.find(mark); at != std::string::npos;
             at = node.text.find(mark, at + parameter.text.size())) {
            node.text.replace(at, mark.size(), parameter.asText());
        }
    }
}

/// Maps are merged entry by entry; any other value is replaced.
void mergeValue(DataNode& base, const DataNode& over) {
    // With {x: 1, y: 2} below and {y: 5} above, the result is {x: 1, y: 5}. Lists are not joined:
    // the upper one takes the place of the lower.
    if (!base.isMap() || !over.isMap()) {
        base = over;
        return;
    }
    for (const DataNode& entry : over.items) mergeValue(entryOf(base, entry.key), entry);
}

// The path "arm/hand" means the child "hand" of the child "arm". Of several children with one name
// only the first is looked into.
DataNode* findChild(DataNode& object, std::string_view path) {
    const std::size_t slash = path.find('/');
    DataNode* children = object.find("children");
    if (!children) return nullptr;
    for (DataNode& child : children->items) {
        const DataNode* name = child.find("name");
        if (!name || name->text != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? &child : findChild(child, path.substr(slash + 1));
    }
    return nullptr;
}

/// Lays `over` on an object that is already written out. Children are added; `change` reaches the present ones.
void overlay(DataNode& object, DataNode over, int depth) {
    // Set aside first and applied last, so that changes can also reach children that this same
    // entry adds.
    const DataNode changes = take(over, "change");
    for (const DataNode& entry : over.asMap()) {
        if (entry.key == "children") {
            DataNode& children = entryOf(object, "children");
            children.kind = DataNode::Kind::List;
            for (const DataNode& child : entry.asList()) {
                for (DataNode& expanded : expand(child, depth + 1)) children.items.push_back(std::move(expanded));
            }
        } else if (entry.text == "remove") {
            // Works for the object's direct entries only; deeper in a map, "remove" is merged like
            // any other text.
            take(object, entry.key);
        } else {
            mergeValue(entryOf(object, entry.key), entry);
        }
    }
    for (const DataNode& change : changes.asMap()) {
        DataNode* child = findChild(object, change.key);
        if (!child) change.fail(fmt::format("there is no child '{}' to change", change.key));
        // The change is laid on directly and not expanded as an entry, but children that it adds
        // are.
        overlay(*child, change, depth + 1);
    }
}

DataNode expandOne(DataNode entry, const Parameters& given, int depth) {
    if (!entry.isMap()) entry.fail("an object is a map of its settings and components");
    // Both children and templates add to the depth, so a template that uses itself ends here
    // instead of exhausting the stack.
    if (depth > maximumDepth) entry.fail("nested too deeply; does a template use itself?");

    const DataNode declared = take(entry, "params");
    for (const DataNode& parameter : given) {
        if (!declared.find(parameter.key))
            parameter.fail(fmt::format("the template has no parameter '{}'", parameter.key));
    }
    // Given values go in first and the declared defaults fill the marks that remain. This precedes
    // the reading of `use` and `with`, so both may contain parameters and pass them on to another
    // template.
    if (!given.empty()) substitute(entry, given);
    if (!declared.isEmpty()) substitute(entry, declared.asMap());

    const DataNode use = take(entry, "use");
    const DataNode with = take(entry, "with");
    DataNode object{DataNode::Kind::Map, {}, {}, {}, entry.file, entry.line};
    if (!use.isEmpty()) {
        const DataNode* used = ResourceFiles::document(use.asText());
        if (!used) use.fail(fmt::format("there is no template '{}'", use.text));
        object = expandOne(*used, with.asMap(), depth + 1);
        // "props/lamp" gives "lamp". Without a slash, `rfind` returns npos, adding 1 wraps to 0,
        // and the whole text is the name. A name in the entry itself still replaces it in the
        // overlay below.
        if (!object.find("name"))
            entryOf(object, "name") = textNode(use, "name", use.text.substr(use.text.rfind('/') + 1));
    }
    overlay(object, std::move(entry), depth);
    return object;
}

/// The values that each round of a `repeat` knows: `i` from 0, `n` from 1, and the list's `item` or its entries.
std::vector<Parameters> roundsOf(const DataNode& repeat) {
    const long long count = repeat.isText() ? repeat.asInteger() : std::ssize(repeat.asList());
    // Checked before the vector is made, so that a negative or huge count never becomes its size.
    if (count < 0 || count > maximumRepeats) repeat.fail("that many cannot be repeated");
    std::vector<Parameters> rounds(count);
    for (int i = 0; i < count; ++i) {
        rounds[i] = {textNode(repeat, "i", std::to_string(i)), textNode(repeat, "n", std::to_string(i + 1))};
        if (!repeat.isList()) continue;
        const DataNode& item = repeat.items[i];
        if (item.isMap()) {
            // Put in front of `i` and `n`, so that an item's own entry of that name wins.
            rounds[i].insert(rounds[i].begin(), item.items.begin(), item.items.end());
        } else {
            rounds[i].emplace_back(item).key = "item";
        }
    }
    return rounds;
}

// Runs on the expanded object, so the offset adds to a position that came from a template too.
void shift(DataNode& object, Vector3 offset) {
    DataNode& at = entryOf(object, "at");
    Vector3 position;
    if (!at.isEmpty()) readValue(at, position);
    at.kind = DataNode::Kind::List;
    at.items.clear();
    for (int axis = 0; axis < 3; ++axis)
        at.items.push_back(textNode(at, "", fmt::format("{}", position[axis] + offset[axis])));
}

std::vector<DataNode> expand(DataNode entry, int depth) {
    std::vector<DataNode> objects;
    if (!entry.find("repeat")) {
        objects.push_back(expandOne(std::move(entry), {}, depth));
        return objects;
    }
    // Taken out before the entry is copied, or each round would carry these along as settings. A
    // count of 0 yields no objects.
    const std::vector<Parameters> rounds = roundsOf(take(entry, "repeat"));
    const DataNode stepNode = take(entry, "step");
    const DataNode columnsNode = take(entry, "columns");
    Vector3 step;
    if (!stepNode.isEmpty()) readValue(stepNode, step);
    const long long columns = columnsNode.isEmpty() ? 0 : columnsNode.asInteger();

    for (int i = 0; i < std::ssize(rounds); ++i) {
        DataNode round = entry;
        // Reaches the children too, so a nested repeat that writes `<i>` gets the number of the
        // outer round.
        substitute(round, rounds[i]);
        objects.push_back(expandOne(std::move(round), {}, depth));
        if (stepNode.isEmpty()) continue;
        // With columns 3 and step (2, 5, 0), round 7 is in column 1 of row 2 and moves by (2, 10,
        // 0). Without columns it moves by (14, 35, 0). The third axis uses the plain round number
        // in both cases.
        shift(objects.back(), scale(step, columns > 0 ? Vector3{i % columns, i / columns, i} : Vector3{i, i, i}));
    }
    return objects;
}

}  // namespace

std::vector<DataNode> expandObjects(const DataNode& entry) {
    return expand(entry, 0);
}

}  // namespace engine
