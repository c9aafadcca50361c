/*
 * Loads pictures, sprite sheets, bitmap fonts and tile maps from small files written on the spot,
 * draws them and compares pixels, sizes and log lines with values worked out by hand. One
 * three-colour strip serves sheet, font and map, so a wrong rectangle or row shows up as a wrong
 * colour. Pixels are read with y counted up from the bottom, while picture and map rows count from
 * the top. Caches and the log carry over between steps, so the order of loading, drawing, purging
 * and clearing matters within a test.
 */
#include "engine/Actions.h"
#include "engine/Caches.h"
#include "engine/DrawActions.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/TileMap.h"
#include "tests/engine/DrawingFixture.h"

namespace engine {
namespace {

using namespace colors;
using testing::Contains;
using testing::HasSubstr;

class PictureFiles : public DrawingFixture {
protected:
    /// "strip.png" is three squares of 10 pixels: red, green and blue.
    PictureFiles()
    {
        WritePicture("strip.png", 30, 10, [](int x, int) { return x < 10 ? kRed : x < 20 ? kGreen : kBlue; });
        // There is no f3.png, so a numbered run from 1 to 4 meets a gap. f2.png is trimmed: 10 by
        // 10 pixels are left of 20 by 20, and the offset counts from the centre with y upwards,
        // which puts their middle at (10 + 5, 10 - 5) = (15, 5).
        m_assets.Write("strip.plist", Sheet(R"(
            <key>f1.png</key><dict><key>frame</key><string>{{0,0},{10,10}}</string></dict>
            <key>f2.png</key><dict><key>frame</key><string>{{10,0},{10,10}}</string>
                <key>offset</key><string>{5,-5}</string><key>sourceSize</key><string>{20,20}</string></dict>
            <key>f4.png</key><dict><key>frame</key><string>{{20,0},{10,10}}</string></dict>)"));
    }

    static std::string Sheet(const std::string& frames)
    {
        return "<plist><dict><key>frames</key><dict>" + frames
               + "</dict><key>metadata</key><dict>"
                 "<key>textureFileName</key><string>strip.png</string></dict></dict></plist>";
    }

    static std::string Map(const std::string& data, const std::string& width = "2")
    {
        return "<map width='" + width
               + "' height='2' tilewidth='10' tileheight='10'>"
                 "<tileset firstgid='1' tilewidth='10' tileheight='10'><image source='strip.png'/></tileset>"
                 "<layer name='ground'>"
               + data + "</layer></map>";
    }
};

TEST_F(PictureFiles, TrimmedFrameKeepsItsPlaceAlsoWhenFlipped)
{
    ASSERT_TRUE(spriteFrames().addSheet("strip.plist"));
    auto& sprite = Place(Sprite::fromPicture("f2.png"));
    EXPECT_EQ(sprite.contentSize(), Size(20, 20));
    Draw();
    EXPECT_THAT(At(15, 5), LooksLike(kGreen));
    // Mirroring has to use the full width of 20, which moves the middle from 15 to 20 - 15 = 5.
    // Mirroring the trimmed 10 pixels in place would leave the square where it was.
    sprite.runAction(flipX(true));
    director().runFrame(0);
    Draw();
    EXPECT_THAT(At(15, 5), LooksLike(kBlack));
    EXPECT_THAT(At(5, 5), LooksLike(kGreen));
}

TEST_F(PictureFiles, ADrawnPictureLeavesItsPixelsToTheDeviceAndANewDeviceReadsTheFileAgain)
{
    Place(Sprite::fromPicture("strip.png"));
    Draw();
    EXPECT_THAT(At(15, 5), LooksLike(kGreen));
    const Texture* texture = textures().find("strip.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->coverage(texture->bounds()), Coverage::Opaque) << "its coverage is known without the pixels";

    // Only a copy that was let go of can show a file that has changed since.
    display().close();
    // The size is unchanged, so the texture the sprite already holds still fits the new file.
    WritePicture("strip.png", 30, 10, [](int, int) { return kBlue; });
    Draw();
    EXPECT_THAT(At(15, 5), LooksLike(kBlue));

    display().close();
    // This file can be decoded, but it is 20 wide where the known texture is 30, and that alone
    // has to count as corrupt.
    WritePicture("strip.png", 20, 10, [](int, int) { return kRed; });
    Draw();
    EXPECT_THAT(m_log, Contains(HasSubstr("Missing or corrupt: strip.png")));
}

TEST_F(PictureFiles, AnimationSkipsMissingFramesAndStaysOnItsLast)
{
    spriteFrames().addSheet("strip.plist");
    auto& sprite = Place(make<Sprite>());
    sprite.runAction(sequence({animate(nullptr), animate(spriteFrames().numbered("f", 1, 4, 1))}));
    std::vector<std::string> shown;
    // The running totals are 0.5, 1.5, 2.5 and 11.5 seconds: the middle of each one-second frame,
    // then far past the end at 3. The null animation before them must take no time, or they would
    // come late.
    for (const float seconds : {0.5f, 1.f, 1.f, 9.f}) {
        director().runFrame(seconds);
        shown.push_back(sprite.pictureName());
    }
    EXPECT_THAT(shown, testing::ElementsAre("f1.png", "f2.png", "f4.png", "f4.png"));
    EXPECT_TRUE(textures().missing().contains("f3.png"));
}

TEST_F(PictureFiles, RectanglesOfOnePictureAnimateInTheirOrder)
{
    const Rect squares[] = {{{20, 0}, {10, 10}}, {{0, 0}, {10, 10}}};
    EXPECT_FALSE(textures().animation("absent.png", squares, 1));
    const auto frames = textures().animation("strip.png", squares, 1);
    ASSERT_TRUE(frames);
    EXPECT_EQ(frames->duration(), 2);
    auto& sprite = Place(make<Sprite>());
    sprite.runAction(animate(frames));
    std::vector<Color> shown;
    for (int frame = 0; frame < 2; ++frame) {
        director().runFrame(frame == 0 ? 0.5f : 1.f);
        Draw();
        shown.push_back(At(5, 5));
    }
    EXPECT_THAT(shown, testing::ElementsAre(LooksLike(kBlue), LooksLike(kRed)));
}

TEST_F(PictureFiles, PurgeDropsASheetOnlyWhenNoneOfItIsUsed)
{
    spriteFrames().addSheet("strip.plist");
    // One sprite on f1.png has to keep the whole sheet, which is why the unused f4.png is looked
    // up.
    Ref<Sprite> user = Sprite::fromFrame("f1.png");
    purgeUnusedPictures();
    EXPECT_NE(spriteFrames().find("f4.png"), nullptr);

    user.reset();
    purgeUnusedPictures();
    EXPECT_EQ(spriteFrames().find("f4.png"), nullptr);
    EXPECT_EQ(textures().find("strip.png"), nullptr);
    spriteFrames().addSheet("strip.plist");
    EXPECT_NE(spriteFrames().find("f4.png"), nullptr);
}

TEST_F(PictureFiles, LoadedPicturesHeldOutlastAPurge)
{
    spriteFrames().addSheet("strip.plist");
    ASSERT_NE(textures().find("strip.png"), nullptr);
    const Texture* strip = textures().find("strip.png");
    // These references keep the texture through the next purge; the plain pointer strip keeps
    // nothing alive and only serves to compare identity.
    std::vector<Ref<Texture>> held = textures().loaded();
    EXPECT_THAT(held, testing::Contains(testing::Property(&Ref<Texture>::get, strip)));

    purgeUnusedPictures();
    EXPECT_EQ(spriteFrames().find("f1.png"), nullptr);
    EXPECT_EQ(textures().find("strip.png"), strip);
    held.clear();
    purgeUnusedPictures();
    EXPECT_EQ(textures().find("strip.png"), nullptr);
}

TEST_F(PictureFiles, BadFileGivesOneLogLineWithItsName)
{
    m_assets.Write("corrupt.png", "\x89PNG\r\n\x1a\nand no more");
    m_assets.Write("empty.png", "");
    m_assets.Write("cut.plist", Sheet("").substr(0, 40));
    // The frame ends at 25 + 10 = 35, beyond the strip's 30 pixels. The log has to name the sheet,
    // not its intact picture.
    m_assets.Write("outside.plist",
                   Sheet("<key>a</key><dict><key>frame</key><string>{{25,0},{10,10}}</string></dict>"));
    m_assets.Write("corrupt.fnt", "common lineHeight=x\npage file=\"\nchar id=");
    for (const std::string name : {"absent.png", "corrupt.png", "empty.png", "absent.plist", "cut.plist",
                                   "outside.plist", "absent.fnt", "corrupt.fnt"}) {
        m_log.clear();
        // The second attempt must fail too but add no line, so a failure has to be remembered. The
        // log is cleared outside this loop so that a repeated line would be noticed.
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (name.ends_with(".png"))
                EXPECT_FALSE(Sprite::fromPicture(name));
            else if (name.ends_with(".plist"))
                EXPECT_FALSE(spriteFrames().addSheet(name));
            else
                EXPECT_EQ(make<BitmapLabel>("1", name)->contentSize(), Size());
        }
        EXPECT_THAT(m_log, testing::ElementsAre(HasSubstr(name)));
    }
}

TEST_F(PictureFiles, BitmapLabelPlacesItsLettersAndSkipsUnknownOnes)
{
    m_assets.Write("digits.fnt", "common lineHeight=14 base=12\r\npage id=0 file=\"strip.png\"\r\n"
                                 "char id=49 x=0 y=0 width=10 height=10 xoffset=0 yoffset=0 xadvance=12\r\n"
                                 "char id=19975 x=20 y=0 width=10 height=10 xoffset=1 yoffset=4 xadvance=12\r\n"
                                 "kerning first=49 second=19975 amount=-2");
    // The unknown ? takes no room: 12 for the 1, less 2 of kerning, plus 12 gives 22.
    EXPECT_EQ(Place(make<BitmapLabel>("?1万", "digits.fnt")).contentSize(), Size(22, 14));
    Draw();
    // Glyph offsets count down from the top of the 14-point line. The 1 fills y from 4 to 14,
    // which leaves y = 3 black; the second letter starts at x = 12 - 2 + 1 = 11 and reaches from
    // 10 down to 0.
    EXPECT_THAT(At(0, 13), LooksLike(kRed));
    EXPECT_THAT(At(0, 3), LooksLike(kBlack));
    EXPECT_THAT(At(11, 0), LooksLike(kBlue));
}

TEST_F(PictureFiles, MapReadsEveryEncodingWithItsFirstRowAtTheTop)
{
    // Five spellings of one map share the expectations below. 2147483650 is 2^31 + 2: TMX keeps
    // flip flags in the top bits of an id, so the tile itself is number 2.
    for (const char* data : {
             "<data encoding='csv'>1,0,\n3,2147483650</data>",
             "<data><tile gid='1'/><tile/><tile gid='3'/><tile gid='2147483650'/></data>",
             "<data encoding='base64'> AQAAAAAAAAADAAAAAgAAgA== </data>",
             "<data encoding='base64' compression='zlib'>eJxjZIAAZiBmYmBoAAAAwACH</data>",
             "<data encoding='base64' compression='gzip'>H4sIAAAAAAACA2NkgABmIGZiYGgAAIyW7YsQAAAA</data>",
         }) {
        SCOPED_TRACE(data);
        const Ref<TileMap> map = TileMap::parse(Map(data), "");
        ASSERT_TRUE(map);
        EXPECT_EQ(map->layer("ground")->tileAt(1, 1), 2u);
        // Column 2 is one past the right edge. It must read as empty and not run on into the next
        // row, which begins with tile 3.
        EXPECT_EQ(map->layer("ground")->tileAt(2, 0), 0u);
        m_scene->removeAllChildren();
        Place(map);
        Draw();
        EXPECT_THAT(At(5, 15), LooksLike(kRed));
        EXPECT_THAT(At(15, 15), LooksLike(kBlack));
        EXPECT_THAT(At(5, 5), LooksLike(kBlue));
    }
}

TEST_F(PictureFiles, LargeMapShowsEveryTileThatReachesIntoTheScreen)
{
    // A diagonal pattern of red, green and blue cells, 300 by 300 of them, and one green tile three cells tall whose
    // cell lies wholly below the screen while its top reaches into it.
    WritePicture("tall.png", 10, 30, [](int, int) { return kGreen; });
    constexpr int kCells = 300;
    constexpr Rect kTall{1100, 980, 10, 30};
    std::vector<uint32_t> tiles(kCells * kCells);
    for (int i = 0; i < kCells * kCells; ++i)
        tiles[i] = 1 + static_cast<uint32_t>(i / kCells + i % kCells) % 3;
    // Row 98 from the bottom is row 299 - 98 = 201 from the top. With column 110 the cell's lower
    // left corner is (1100, 980), and a height of 30 reaches 1010, past the screen's bottom edge
    // at 1000.
    tiles[(kCells - 1 - 98) * kCells + 110] = 10;
    const std::vector<TileSet> sets{{1, textures().load("strip.png"), {10, 10}},
                                    {10, textures().load("tall.png"), {10, 30}}};
    // Gives the colour due at a point of the layer, or nothing within 1 of a cell border, where
    // neighbours may mix. For (1115, 1005) the column is 111 and the row from the top 299 - 100 =
    // 199; 310 % 3 = 1 means green.
    const auto expected = [&](Point at) -> std::optional<Color> {
        const float x = std::fmod(at.x, 10);
        const float y = std::fmod(at.y, 10);
        if (x < 1 || x > 9 || y < 1 || y > 9)
            return std::nullopt;
        // Comes before the pattern because the tall tile overlies the cells above its own.
        if (kTall.contains(at))
            return kGreen;
        const int column = static_cast<int>(at.x / 10);
        const int fromTop = kCells - 1 - static_cast<int>(at.y / 10);
        return std::array{kRed, kGreen, kBlue}[(fromTop + column) % 3];
    };

    for (const float scale : {1.0f, 0.5f, 3.0f}) {
        SCOPED_TRACE(scale);
        m_scene->removeAllChildren();
        // The tall tile's column starts 20 points from the left edge.
        auto& layer =
            Place(make<TileLayer>("ground", kCells, Size{10, 10}, tiles, sets), {20 - 1100 * scale, -1000 * scale});
        layer.setScale(scale);
        Draw();
        const Transform toLayer = layer.worldTransform().inverse();
        int checked = 0;
        for (int y = 0; y < kArea.height; y += 3)
            for (int x = 0; x < kArea.width; x += 7)
                if (const auto color = expected(toLayer.apply(Point{x + 0.5f, y + 0.5f}))) {
                    EXPECT_THAT(At(x, y), LooksLike(*color)) << x << "," << y;
                    ++checked;
                }
        EXPECT_GT(checked, 1000);
        EXPECT_THAT(At(21, 0), LooksLike(kGreen)) << "the tall tile";
    }
}

TEST_F(PictureFiles, MalformedMapIsRefusedByName)
{
    for (const std::string& tmx : {
             // In turn: XML that breaks off, no data, three cells of four, a cell that is no
             // number, a payload that cannot be unpacked, a width of zero that even agrees with
             // its empty data, and a width that times 2 gives four billion cells, more than a
             // signed 32-bit integer holds.
             std::string("<map"),
             Map(""),
             Map("<data encoding='csv'>1,2,3</data>"),
             Map("<data encoding='csv'>1,2,x,4</data>"),
             Map("<data encoding='base64' compression='zlib'>AAAA</data>"),
             Map("<data encoding='csv'></data>", "0"),
             Map("<data encoding='csv'>1</data>", "2000000000"),
         }) {
        m_log.clear();
        EXPECT_FALSE(TileMap::parse(tmx, "", "city.tmx")) << tmx;
        EXPECT_THAT(m_log, testing::ElementsAre(HasSubstr("city.tmx")));
    }
}

} // namespace
} // namespace engine
