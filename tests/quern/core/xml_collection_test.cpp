/*
 * Exercises loading a document: parsing text into a tree, handling the declaration, substituting
 * globals, and reading files in several encodings. Most cases reduce the parsed tree to a short
 * outline and compare that. The parser is lenient, so broken markup gives a partial tree, or a
 * root called Undefined, rather than an error. Exceptions are expected for an unknown encoding,
 * excessive nesting and files that cannot be read.
 */
#include "quern/core/xml_collection.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>
#include <random>

#include "quern/core/xml_globals_sheet.h"

namespace quern {
namespace {

using namespace std::string_literals;
using testing::StrEq;
using testing::ThrowsMessage;

/// A tree in short: name[attribute=value|value]'text'(child)(child).
std::string outline(const xmlNode& node) {
    std::string text = node.name;
    for (const auto& attribute : node.attributes) {
        text += "[" + attribute->name + "=" + attribute->combinedValues('|') + "]";
    }
    // Text is printed ahead of the children, so the outline does not tell where between them it
    // stood.
    if (node.hasValue()) {
        text += "'" + node.valueString + "'";
    }
    for (const xmlNode& child : node) {
        text += "(" + outline(child) + ")";
    }
    return text;
}

std::string repeated(std::string_view text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) {
        result += text;
    }
    return result;
}

// Values split at each single space, so two spaces enclose an empty value. A repeated attribute
// keeps the later value and moves last. A closing tag ends the innermost open element whatever its
// name, and "/>" within text closes it too. Entities stay as written, CDATA and comments are
// skipped, and anything after the root is ignored. When the input breaks off, finished values
// survive while the unclosed element's text is lost.
TEST(XmlReader, ReadsItsDialect) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<a x="1" y="2 3"/>)", "a[x=1][y=2|3]"},
        {R"(<a x="1  2" y="" z="</>="/>)", "a[x=1||2][y=][z=</>=]"},
        {R"(<a x="1" y="2" x="3"/>)", "a[y=2][x=3]"},
        {R"(<a x = "1"/>)", "a[x =]"},
        {"<Åà\u00A0x=\"Å\"/>", "Åà[x=Å]"},
        {"<a>hello <b/>&lt;/\n</a><ignored/>", "a'hello &lt;/\n'(b)"},
        {"<a><b></a></b>", "a(b)"},
        {"<a>one/>two</a>", "a'one'"},
        {"<a><![CDATA[<b/>]]>shown<!-- <c/> --><!x></a>", "a'shown!x'"},
        {"<?xml version=\"1.0\"?><!-- <b/> --><a/>", "a"},
        {"<!DOCTYPE a><a><b/></a>", "a(b)"},
        {"<!DOCTYPE without an end", "Undefined"},
        {"<?xml version=\"1.0\"?>", "Undefined"},
        {"<åäö/>", "Undefined"},
        {"<a>lost<b x=\"1 2", "a(b[x=1])"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(outline(*xmlCollection(text).root), expected) << text;
    }
}

TEST(XmlReader, TheDeclarationNamesTheEncoding) {
    xmlCollection document(R"(<?xml version="1.0" encoding="UTF-8"?><item/>)");
    EXPECT_EQ(document.ToString(), "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<item/>");

    EXPECT_THAT([&] { document.loadData(R"(<?xml encoding="runes"?><item/>)"); },
                ThrowsMessage<std::runtime_error>(StrEq("\"runes\" is not a valid encoding")));
    // The failed load has already discarded the earlier document: the root is Undefined and the
    // encoding is back at utf-16.
    EXPECT_EQ(document.ToString(), "<?xml version=\"1.0\" encoding=\"utf-16\" ?>\n<Undefined/>");
}

TEST(XmlReader, ACallbackCanStopIt) {
    std::string reported;
    xmlCollection document;
    // The callback runs when an element is complete, so children come before their parent. After
    // false no further siblings are read, but the open parent is still finished and reported.
    document.onNodeParsed = [&](const xmlNode& node) {
        reported += node.name + " ";
        return node.name != "stop";
    };

    document.loadData("<r>text<a/><stop/><c/></r>");
    EXPECT_EQ(reported, "a stop r ");
    EXPECT_EQ(outline(*document.root), "r(a)(stop)");
}

TEST(XmlReader, SubstitutesGlobals) {
    const auto sheet = std::make_shared<xmlGlobalsSheet>(xmlGlobalsSheet::variables{{"size", "3 4"}});
    // Globals are inserted before the value is split: "3 4" followed by 0 gives 3 and 40. An
    // unknown name only loses its dollar signs, and a dollar sign without a partner stays.
    EXPECT_EQ(outline(*xmlCollection(R"(<a v="$size$0 $other$ 5$size"/>)", sheet).root), "a[v=3|40|other|5$size]");
}

TEST(XmlReader, RefusesEndlessNesting) {
    // None of these elements is closed; depth alone decides, and exactly maxDepth levels are still
    // accepted.
    EXPECT_NO_THROW(xmlCollection{repeated("<a>", xmlCollection::maxDepth)});
    EXPECT_THROW(xmlCollection{repeated("<a>", 1'000'000)}, std::runtime_error);
}

TEST(XmlReader, SurvivesCutOffAndRandomText) {
    const std::string whole =
        R"(<?xml version="1.0"?><!DOCTYPE a><!-- c --><a x="å 2"><![CDATA[d]]><b/>t<!-- c --></a>)";
    // Cutting by bytes also cuts through the middle of å, so half a letter at the end is covered
    // too.
    for (std::size_t length = 0; length <= whole.size(); ++length) {
        EXPECT_NO_THROW(xmlCollection{whole.substr(0, length)}) << length;
    }

    // The last two pieces are the halves of à, which lets the mix form both whole and broken
    // letters.
    const std::array pieces{"<",   ">", "/",  "<?", "<!", "<![",  "]]>", "<!--",
                            "-->", "=", "\"", " ",  "a",  "\xC3", "\xA0"};
    // The fixed seed gives the same texts on each run, so a failure can be repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 5000; ++round) {
        std::string text;
        for (int i = 0; i < 4 + round % 30; ++i) {
            text += pieces[random() % pieces.size()];
        }
        // Writing the tree as well checks that whatever the parser salvaged can be printed.
        ASSERT_NO_THROW(xmlCollection(text).ToString()) << text;
    }
}

TEST(XmlCollection, LoadsFilesByTheirByteOrderMark) {
    // The process id keeps test processes running side by side from sharing a file.
    const std::string path = testing::TempDir() + "xml_collection_" + std::to_string(getpid());
    // The s suffix keeps the zero bytes, at which a plain C string would end. After the
    // little-endian mark FF FE, the emoji takes a surrogate pair, D83D DE00, stored low byte
    // first.
    const std::string utf16 = "\xFF\xFE<\0r\0>\0\xE5\0\x3D\xD8\0\xDE<\0/\0r\0>\0"s;
    for (const std::string& bytes : {"<r>å😀</r>"s, "\xEF\xBB\xBF<r>å😀</r>"s, utf16}) {
        // The stream is a temporary, so the file is flushed and closed before it is loaded on the
        // next line.
        std::ofstream(path, std::ios::binary) << bytes;
        const xmlCollection document = xmlCollection::load(path);
        EXPECT_EQ(outline(*document.root), "r'å😀'");
        EXPECT_EQ(document.encodingString(), "utf-8");
        EXPECT_EQ(document.sourcePath, path);
    }

    std::filesystem::remove(path);
    // A missing file in an existing directory is named in the message, while a missing directory,
    // in the next case, gives a different ending.
    EXPECT_THAT([&] { xmlCollection::load(path); }, ThrowsMessage<std::runtime_error>(testing::EndsWith(" : " + path)));
    EXPECT_THAT([&] { xmlCollection::load(path + "/a.xml"); },
                ThrowsMessage<std::runtime_error>(testing::EndsWith("file not found!")));
    EXPECT_THROW(xmlCollection::load(testing::TempDir()), std::runtime_error);
}

}  // namespace
}  // namespace quern
