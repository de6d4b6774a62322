// Tests of the resource text parser: every block kind, styles, limits and error reports.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "pm/dos/resources.h"

using namespace pm::res;

namespace {

// Gives the sample text unchanged. If the file cannot be opened the result is empty, which
// ParseResources accepts, so the trouble would show in the lookups of the tests and not in SetUp.
std::string ReadSample() {
    std::ifstream in(RESOURCE_SAMPLE, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Parses the sample anew for each test, so no test sees a set that another one used. When the
// assertion in SetUp fails, the test body does not run.
class SampleTest : public ::testing::Test {
protected:
    void SetUp() override {
        ParseError error;
        ASSERT_TRUE(ParseResources(ReadSample(), set, error)) << error.Text();
    }
    ResourceSet set;
};

// Parses text that must be refused and hands back the error for closer checks. It uses EXPECT
// because ASSERT cannot be used in a function that returns a value. If the text is accepted after
// all, the error comes back as it was constructed.
ParseError ParseFailure(const std::string& text) {
    ResourceSet set;
    ParseError error;
    EXPECT_FALSE(ParseResources(text, set, error)) << "accepted: " << text;
    return error;
}

}  // namespace

TEST_F(SampleTest, StringsKeepEscapesTildesAndUtf8) {
    ASSERT_NE(set.FindString(102), nullptr);
    EXPECT_EQ(*set.FindString(102), "Could not load resouce dll: rc = %u");
    // The escapes for tab, quote and backslash are resolved by the parser, while the tilde before
    // a mnemonic letter stays in the text.
    EXPECT_EQ(*set.FindString(103), "Tab\there, \"quoted\", back\\slash, ~mnemonic");
    EXPECT_EQ(*set.FindString(200),
              "Gr\xC3\xBC\xC3\x9F"
              "e");
    // Id 0 is an ordinary string id and does not mean "none".
    EXPECT_EQ(*set.FindString(0), "White");
    EXPECT_EQ(set.FindString(1), nullptr);
}

TEST_F(SampleTest, MenusNestWithStylesAttributesAndFont) {
    // The checks follow the nesting: bar 50 holds File, File holds a submenu of three items, and
    // the first of those holds one of two items. Each size and pointer is asserted before it is
    // used, as a wrong one would crash the test.
    const Menu* bar = set.FindMenu(50);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->style, MS_ACTIONBAR);
    ASSERT_EQ(bar->items.size(), 2u);
    const MenuItem& file = bar->items[0];
    EXPECT_EQ(file.text, "~File");
    EXPECT_EQ(file.id, 100);
    // A SUBMENU item carries MIS_SUBMENU in its style. The flag comes from the keyword, since
    // writing it in STYLE is an error in the table of bad cases.
    EXPECT_EQ(file.style, MIS_TEXT | MIS_SUBMENU);
    ASSERT_NE(file.submenu, nullptr);
    // The nested menu has the same id as the item that opens it, here 100 for both.
    EXPECT_EQ(file.submenu->id, 100u);
    ASSERT_EQ(file.submenu->items.size(), 3u);
    const MenuItem& newItem = file.submenu->items[0];
    ASSERT_NE(newItem.submenu, nullptr);
    ASSERT_EQ(newItem.submenu->items.size(), 2u);
    EXPECT_EQ(newItem.submenu->items[0].text, "~Puzzle...\tCtrl+N");
    EXPECT_EQ(newItem.submenu->items[1].attribute, MIA_DISABLED);
    const MenuItem& separator = file.submenu->items[1];
    EXPECT_EQ(separator.style, MIS_SEPARATOR);
    EXPECT_EQ(separator.id, 65535);
    EXPECT_EQ(file.submenu->items[2].text, "E~xit\tF3");
    EXPECT_EQ(bar->items[1].attribute, MIA_CHECKED | MIA_DISABLED);
    // An item that opens nothing has a null submenu, so code that walks the tree must test the
    // pointer first.
    EXPECT_EQ(bar->items[1].submenu, nullptr);

    const Menu* popup = set.FindMenu(51);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->font, "9.WarpSans");
    // A menu without items is valid and is still found by its id.
    EXPECT_TRUE(popup->items.empty());
}

TEST_F(SampleTest, BitmapItemsNameTheirPicture) {
    const Menu* toolbar = set.FindMenu(70);
    ASSERT_NE(toolbar, nullptr);
    ASSERT_EQ(toolbar->items.size(), 3u);
    EXPECT_EQ(toolbar->items[0].style, MIS_BITMAP);
    // A bitmap item refers to its picture by number in this field. The menu holds the id, not the
    // pixels.
    EXPECT_EQ(toolbar->items[0].bitmap, 102u);
    EXPECT_EQ(toolbar->items[1].style, MIS_SEPARATOR);
    EXPECT_EQ(toolbar->items[1].attribute, MIA_DISABLED);
    EXPECT_EQ(toolbar->items[2].bitmap, 250u);
}

TEST_F(SampleTest, AcceleratorsGetTheirKeyKind) {
    const AccelTable* table = set.FindAccelTable(50);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->entries.size(), 4u);
    // The kind follows from how the key is written: a single quoted character gives AF_CHAR and a
    // VK_ name gives AF_VIRTUALKEY. Modifiers such as AF_CONTROL are added to that one kind.
    EXPECT_EQ(table->entries[0].fs, AF_CHAR | AF_CONTROL);
    EXPECT_EQ(table->entries[0].key, 'n');
    EXPECT_EQ(table->entries[0].cmd, 102);
    EXPECT_EQ(table->entries[1].fs, AF_CHAR | AF_ALT);
    EXPECT_EQ(table->entries[1].key, '1');
    EXPECT_EQ(table->entries[2].fs, AF_VIRTUALKEY);
    EXPECT_EQ(table->entries[2].key, VK_F3);
    EXPECT_EQ(table->entries[3].fs, AF_VIRTUALKEY | AF_SHIFT);
    EXPECT_EQ(table->entries[3].key, VK_DELETE);
}

TEST_F(SampleTest, DialogsCarryGeometryStylesFontsAndControls) {
    const DialogTemplate* about = set.FindDialog(400);
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->title, "About");
    EXPECT_EQ(about->x, 10);
    EXPECT_EQ(about->y, 20);
    EXPECT_EQ(about->cx, 200);
    EXPECT_EQ(about->cy, 76);
    // Window and frame styles are kept apart from the FCF_ flags in two fields, so equal bits of
    // the two groups cannot be confused.
    EXPECT_EQ(about->style, WS_VISIBLE | FS_DLGBORDER);
    EXPECT_EQ(about->frameFlags, FCF_TITLEBAR | FCF_SYSMENU);
    EXPECT_EQ(about->font, "9.WarpSans");
    ASSERT_EQ(about->controls.size(), 3u);
    EXPECT_EQ(about->controls[0].windowClass, WC_STATIC);
    EXPECT_EQ(about->controls[0].style, WS_VISIBLE | SS_GROUPBOX);
    const DialogControl& name = about->controls[1];
    EXPECT_EQ(name.id, 65535);
    EXPECT_EQ(name.text, "Gridora");
    EXPECT_EQ(name.font, "14.Tms Rmn");
    // One field holds the general window bits together with those of the control's class, here the
    // static text and its alignment.
    EXPECT_EQ(name.style, WS_VISIBLE | SS_TEXT | DT_CENTER | DT_VCENTER);
    const DialogControl& ok = about->controls[2];
    EXPECT_EQ(ok.windowClass, WC_BUTTON);
    EXPECT_EQ(ok.id, DID_OK);
    EXPECT_EQ(ok.x, 80);
    EXPECT_EQ(ok.y, 4);
    EXPECT_EQ(ok.cx, 40);
    EXPECT_EQ(ok.cy, 14);
    EXPECT_EQ(ok.style, WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON | BS_DEFAULT);

    const DialogTemplate* newPuzzle = set.FindDialog(256);
    ASSERT_NE(newPuzzle, nullptr);
    EXPECT_EQ(newPuzzle->style, 0x80000080u);
    ASSERT_EQ(newPuzzle->controls.size(), 3u);
    const DialogControl& spin = newPuzzle->controls[0];
    EXPECT_EQ(spin.windowClass, WC_SPINBUTTON);
    // This tells whether lower and upper were given. The list box below has no range, so its
    // limits carry no meaning.
    EXPECT_TRUE(spin.hasRange);
    EXPECT_EQ(spin.lower, 1);
    EXPECT_EQ(spin.upper, 200);
    const DialogControl& list = newPuzzle->controls[1];
    EXPECT_EQ(list.windowClass, WC_LISTBOX);
    EXPECT_FALSE(list.hasRange);
    // The ITEM lines belong to the CONTROL before them and keep the order of the file.
    EXPECT_EQ(list.items, (std::vector<std::string>{"White", "Blue"}));
    // A class that is not one of the WC_ names is stored under its own name.
    EXPECT_EQ(newPuzzle->controls[2].windowClass, "Gridora");
}

TEST_F(SampleTest, PicturesDecodeTopRowFirst) {
    const Bitmap* swatch = set.FindBitmap(210);
    ASSERT_NE(swatch, nullptr);
    EXPECT_EQ(swatch->cx, 3);
    EXPECT_EQ(swatch->cy, 2);
    // The rows follow one another from the top, three pixels each, so the first three values are
    // row 0 (black, orange, black) and the last three are row 1. Each value is alpha, red, green,
    // blue from the high byte down, and bitmap colours have full alpha: #FF8000 becomes
    // 0xFFFF8000.
    EXPECT_EQ(swatch->pixels, (std::vector<std::uint32_t>{0xFF000000, 0xFFFF8000, 0xFF000000,
                                                          0xFFFF8000, 0xFFFF8000, 0xFFFF8000}));
    EXPECT_EQ(swatch->At(1, 0), 0xFFFF8000u);

    const Pointer* icon = set.FindPointer(49);
    ASSERT_NE(icon, nullptr);
    // Pointers may have pixels that do not show. Such a pixel is zero in all four bytes, alpha
    // included, while opaque white is 0xFFFFFFFF.
    EXPECT_EQ(icon->image.At(0, 0), 0x00000000u);
    EXPECT_EQ(icon->image.At(1, 0), 0xFFFFFFFFu);
    EXPECT_EQ(icon->image.At(0, 1), 0xFFFFFFFFu);
    EXPECT_EQ(icon->hotspotColumn, 1);
    EXPECT_EQ(icon->hotspotRow, 0);
    EXPECT_EQ(set.FindBitmap(49), nullptr);  // pointers and bitmaps are apart
}

TEST(ResourceParse, StylesCombineNamesAndNumbers) {
    ResourceSet set;
    ParseError error;
    ASSERT_TRUE(
        ParseResources("MENU 1\n ITEM \"a\" 2 STYLE MIS_TEXT|0x400 ATTR 0x2000\nEND\n", set, error))
        << error.Text();
    // A raw number may stand next to a name in the same STYLE: 0x400 adds the bit of MIS_BREAK to
    // MIS_TEXT. Likewise the bare 0x2000 after ATTR equals MIA_CHECKED.
    EXPECT_EQ(set.FindMenu(1)->items[0].style, MIS_TEXT | MIS_BREAK);
    EXPECT_EQ(set.FindMenu(1)->items[0].attribute, MIA_CHECKED);
}

TEST(ResourceParse, AcceptsCrLfByteOrderMarkCommentsAndAnEmptyText) {
    ResourceSet set;
    ParseError error;
    ASSERT_TRUE(
        ParseResources("\xEF\xBB\xBF// c\r\nSTRINGTABLE\r\n 1 \"a // b\" // c\r\nEND", set, error))
        << error.Text();
    // Two slashes inside quotes are text, while those after the closing quote start a comment. The
    // final END is accepted without a line end.
    EXPECT_EQ(*set.FindString(1), "a // b");
    // An empty text is no error; it simply defines nothing.
    ResourceSet empty;
    EXPECT_TRUE(ParseResources("", empty, error));
}

struct BadCase {
    const char* text;
    ULONG line;
    const char* reason;  // a part of the reason
};

class ResourceErrors : public ::testing::TestWithParam<BadCase> {};

// Compares the line exactly but only looks for the reason inside the full message, so the rest of
// the wording can change without touching the table.
TEST_P(ResourceErrors, NameTheLineAndTheReason) {
    const BadCase& bad = GetParam();
    const ParseError error = ParseFailure(bad.text);
    EXPECT_EQ(error.line, bad.line) << error.Text();
    EXPECT_NE(error.reason.find(bad.reason), std::string::npos) << error.Text();
}

INSTANTIATE_TEST_SUITE_P(
    Table, ResourceErrors,
    ::testing::Values(
        BadCase{"\nMENUE 1\nEND\n", 2, "unknown keyword \"MENUE\""},
        BadCase{"STRINGTABLE\n 1x \"a\"\nEND\n", 2, "bad number \"1x\""},
        BadCase{"STRINGTABLE\n 4294967296 \"a\"\nEND\n", 2, "too large"},
        BadCase{"STRINGTABLE\n 70000 \"a\"\nEND\n", 2, "outside 0..65535"},
        BadCase{"STRINGTABLE\n 1 \"abc\nEND\n", 2, "unterminated string"},
        BadCase{"STRINGTABLE\n 1 \"a\\q\"\nEND\n", 2, "unknown escape"},
        BadCase{"STRINGTABLE\n 1 \"a\" \"b\"\nEND\n", 2, "unexpected \"b\""},
        BadCase{"STRINGTABLE\n 1 \"\xC3\x28\"\nEND\n", 2, "not valid UTF-8"},
        BadCase{"STRINGTABLE\n 1 \"\x01\"\nEND\n", 2, "control character"},
        BadCase{"MENU 1\n ITEM \"a\" 2 STYLE MIS_TXET\nEND\n", 2,
                "unknown style name \"MIS_TXET\""},
        BadCase{"MENU 1\n ITEM \"a\" 2 STYLE MIA_DISABLED\nEND\n", 2, "is not a menu item style"},
        BadCase{"MENU 1\n ITEM \"a\" 2 STYLE MIS_TEXT |\nEND\n", 2, "missing"},
        BadCase{"MENU 1\n ITEM \"a\" 2 ATTR MIA_CHECKED ATTR MIA_DISABLED\nEND\n", 2, "twice"},
        BadCase{"MENU 1\n ITEM \"a\" 2 STYLE MIS_SUBMENU\nEND\n", 2, "use SUBMENU"},
        BadCase{"MENU 1\n ITEM \"tool\" 2 STYLE MIS_BITMAP\nEND\n", 2, "#<bitmap id>"},
        BadCase{"MENU 1\n ROW \"a\"\nEND\n", 2, "ROW does not belong in a MENU"},
        BadCase{"MENU 1\nEND\nMENU 1\nEND\n", 3, "MENU 1 is defined twice"},
        BadCase{"STRINGTABLE\n 5 \"a\"\nEND\nSTRINGTABLE\n 5 \"b\"\nEND\n", 5,
                "string 5 is defined twice"},
        BadCase{"MENU 1\n ITEM \"a\" 2\n", 2, "END is missing"},
        BadCase{"MENU 1\n SUBMENU \"a\" 2\n  ITEM \"b\" 3\nEND\n", 4,
                "MENU 1 (line 1): END is missing"},
        BadCase{"ACCELTABLE 1\n KEY \"ab\" 2\nEND\n", 2, "one character"},
        BadCase{"ACCELTABLE 1\n KEY VK_F99 2\nEND\n", 2, "unknown virtual key"},
        BadCase{"ACCELTABLE 1\n KEY \"a\" 2 FLAGS AF_VIRTUALKEY\nEND\n", 2, "exactly one"},
        BadCase{"ACCELTABLE 1\n KEY \"a\" 2\n KEY \"a\" 3\nEND\n", 3, "already"},
        BadCase{"DIALOG 1 \"t\" 0 0 10 10\n CONTROL WC_STATIK 1 \"\" 0 0 1 1\nEND\n", 2,
                "unknown window class"},
        BadCase{"DIALOG 1 \"t\" 0 0 10\nEND\n", 1, "missing a height"},
        BadCase{"DIALOG 1 \"t\" 0 0 10 -5\nEND\n", 1, "outside 0..32767"},
        BadCase{"DIALOG 1 \"t\" 0 0 10 10 STYLE SS_TEXT\nEND\n", 1, "is not a dialog style"},
        BadCase{"DIALOG 1 \"t\" 0 0 10 10\n ITEM \"x\"\nEND\n", 2, "must follow the CONTROL"},
        BadCase{"DIALOG 1 \"t\" 0 0 10 10\n CONTROL WC_BUTTON 1 \"\" 0 0 1 1\n ITEM \"x\"\nEND\n",
                3, "ITEM needs"},
        BadCase{"DIALOG 1 \"t\" 0 0 10 10\n CONTROL WC_BUTTON 1 \"\" 0 0 1 1 RANGE 1 2\nEND\n", 2,
                "RANGE needs"},
        BadCase{"DIALOG 1 \"t\" 0 0 10 10\n CONTROL WC_SPINBUTTON 1 \"\" 0 0 1 1 RANGE 5 2\nEND\n",
                2, "lower limit"},
        BadCase{"BITMAP 1 2 1\n COLOUR \"a\" #000000\n ROW \"aaa\"\nEND\n", 3,
                "row has 3 pixels, expected 2"},
        BadCase{"BITMAP 1 2 1\n COLOUR \"a\" #000000\n ROW \"ab\"\nEND\n", 3,
                "pixel \"b\" is not in the palette"},
        BadCase{"BITMAP 1 2 2\n COLOUR \"a\" #000000\n ROW \"aa\"\nEND\n", 4,
                "has 1 rows, expected 2"},
        BadCase{"BITMAP 1 1 1\n COLOUR \"a\" #000000\n ROW \"a\"\n ROW \"a\"\nEND\n", 4,
                "more than 1 rows"},
        BadCase{"BITMAP 1 1 1\n COLOUR \"a\" #000000\n COLOUR \"a\" #FFFFFF\nEND\n", 3,
                "defined twice"},
        BadCase{"BITMAP 1 1 1\n COLOUR \"a\" #00000\nEND\n", 2, "bad colour"},
        BadCase{"BITMAP 1 1 1\n COLOUR \"a\" TRANSPARENT\nEND\n", 2, "only for a POINTER"},
        BadCase{"BITMAP 1 1 1\n COLOUR \"a\" #000000\n ROW \"a\"\n COLOUR \"b\" #000000\nEND\n", 4,
                "before the first ROW"},
        BadCase{"BITMAP 1 1025 1\nEND\n", 1, "outside 1..1024"},
        BadCase{"POINTER 1 2 2 HOTSPOT 2 0\nEND\n", 1, "outside 0..1"},
        BadCase{"BITMAP 1 2 2\n COLOUR \"a\" #000000\n ROW \"aa\"\n", 3,
                "BITMAP 1 (line 1): END is missing"},
        BadCase{"102 \"a\"\n", 1, "expected a keyword, found \"102\""}));

TEST(ResourceParse, SubmenusNestOnlySoDeep) {
    std::string deep = "MENU 1\n";
    // The MENU itself counts as the first level, so only kMaxMenuDepth - 1 submenus fit below it.
    for (int level = 1; level < kMaxMenuDepth; ++level) deep += "SUBMENU \"s\" 2\n";
    std::string ends;
    for (int level = 1; level < kMaxMenuDepth; ++level) ends += "END\n";
    ResourceSet set;
    ParseError error;
    EXPECT_TRUE(ParseResources(deep + ends + "END\n", set, error)) << error.Text();
    // One more level is opened and also closed, so the depth is the only thing wrong with this
    // text.
    const ParseError tooDeep = ParseFailure(deep + "SUBMENU \"s\" 2\n" + ends + "END\nEND\n");
    EXPECT_EQ(tooDeep.line, static_cast<ULONG>(kMaxMenuDepth + 1));
    EXPECT_NE(tooDeep.reason.find("nested deeper"), std::string::npos);
}

TEST(ResourceParse, RefusesOversizedTextAndLines) {
    // One byte over the limit and nothing but spaces, so only the size can be the reason. The
    // complaint concerns the whole text, which is why the line is 0 and Text() leaves out the line
    // number.
    const ParseError huge = ParseFailure(std::string(kMaxFileBytes + 1, ' '));
    EXPECT_EQ(huge.line, 0u);
    EXPECT_EQ(huge.Text(), "larger than 8 MiB");
    // The entry is 20004 bytes long with its id, space and quotes. The text as a whole stays far
    // below the file limit, so it is the limit for a line that refuses it.
    const ParseError longLine =
        ParseFailure("\nSTRINGTABLE\n1 \"" + std::string(20000, 'a') + "\"\nEND\n");
    EXPECT_EQ(longLine.Text(), "line 3: line longer than 16384 bytes");
}
