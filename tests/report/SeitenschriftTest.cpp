// The page fonts as Qt's PDF writer reads them: it takes each glyph's outline
// through FreeType's hinter at one pixel per font unit. That outline must be
// the font's own, or every PDF carries glyphs that differ from the pages on
// screen (FreeType's auto-hinter, for one, takes over for a font that looks
// unhinted and moves points).
#include <gtest/gtest.h>

#include <QResource>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <vector>

namespace {

struct TUmriss {
  std::vector<std::pair<long, long>> Punkte;
  std::vector<short> Enden;
  bool operator==(const TUmriss&) const = default;
};

TUmriss Laden(FT_Face face, FT_UInt glyphe, FT_Int32 flags) {
  TUmriss u;
  if (FT_Load_Glyph(face, glyphe, flags) != 0) return u;
  const FT_Outline& o = face->glyph->outline;
  for (int i = 0; i < o.n_points; ++i) u.Punkte.emplace_back(o.points[i].x, o.points[i].y);
  u.Enden.assign(o.contours, o.contours + o.n_contours);
  return u;
}

class Seitenschrift : public ::testing::TestWithParam<const char*> {};

TEST_P(Seitenschrift, HinterLaesstJedenUmrissWieErIst) {
  const QResource datei(QString::fromLatin1(GetParam()));
  ASSERT_TRUE(datei.isValid());
  ASSERT_EQ(datei.compressionAlgorithm(), QResource::NoCompression);
  FT_Library bibliothek = nullptr;
  ASSERT_EQ(FT_Init_FreeType(&bibliothek), 0);
  FT_Face face = nullptr;
  ASSERT_EQ(
      FT_New_Memory_Face(bibliothek, datei.data(), static_cast<FT_Long>(datei.size()), 0, &face),
      0);
  const FT_F26Dot6 groesse = static_cast<FT_F26Dot6>(face->units_per_EM) << 6;
  ASSERT_EQ(FT_Set_Char_Size(face, groesse, groesse, 0, 0), 0);
  int mitUmriss = 0;
  for (FT_UInt g = 0; g < static_cast<FT_UInt>(face->num_glyphs); ++g) {
    const TUmriss roh = Laden(face, g, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING);
    const TUmriss gehintet = Laden(face, g, FT_LOAD_NO_BITMAP);
    mitUmriss += roh.Punkte.empty() ? 0 : 1;
    EXPECT_TRUE(roh == gehintet) << "glyph " << g;
  }
  EXPECT_GT(mitUmriss, 150);
  FT_Done_Face(face);
  FT_Done_FreeType(bibliothek);
}

INSTANTIATE_TEST_SUITE_P(Schnitte, Seitenschrift,
                         ::testing::Values(":/schriften/HaldenfurtSansSeite-Regular.ttf",
                                           ":/schriften/HaldenfurtSansSeite-Bold.ttf"),
                         [](const auto& p) {
                           return std::string(p.index == 0 ? "Regular" : "Bold");
                         });

}  // namespace
