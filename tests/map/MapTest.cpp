/*
 * Tests what maps answer about their grounds, spawn points and scenery. A platform map lays
 * several grounds in a row and gives a handle for each, while an arena map shows one ground at a
 * time. Other tests build maps with parts left out and expect empty answers and reported errors
 * instead of a crash. Errors have to be fetched with TakeErrors right after the step that causes
 * them, because each call empties the list for the next check.
 */
#include "map/MapRun.h"
#include "map/ground/MapStyleUtil.h"

namespace App::Layer::Game {
namespace {

using namespace testing;
using MapTest = MapRun;

TEST_F(MapTest, PlatformsZigzagAndEachHandleAnswersOnlyForItsOwn) {
  PtPMap& map = AddPlatformMap();
  const auto handles = map.CreateGround({"ground_A_02_m", "ground_C_00_s_city", "ground_A_02_m", "no such ground"});

  // Platforms are 15 apart along z, and every second one is shifted 3.5 to the left.
  const Vec3 centers[] = {{0, 0, 0}, {-3.5f, 0, 15}, {0, 0, 30}, {-3.5f, 0, 45}};
  ASSERT_EQ(handles.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(handles[i]->GetCenterWorldPosition(), centers[i]);
    // Height plays no part: a point 99 above the centre is still on the ground.
    EXPECT_TRUE(handles[i]->CheckOnGround(centers[i] + kUp * 99.f));
    // (i + 2) % 4 picks a platform in the same column, 30 further or nearer, so only z tells the
    // two apart.
    EXPECT_FALSE(handles[i]->CheckOnGround(centers[(i + 2) % 4]));
    EXPECT_TRUE(handles[i]->CheckOnGround(handles[i]->GetNpcActorSpawnPoints(1).front()));
  }
  // The unknown name was given ground_A_01_m in its place.
  EXPECT_EQ(handles[3]->GetGroundKey(), "ground_A_01_m");
  EXPECT_THROW(map.GetGroundAccess(4), std::out_of_range);

  map.DestroyAllGrounds();
  map.CreateGround({"ground_H_04_l"});
  // Handles go by platform number and outlive the grounds: the old handle 0 answers for the new
  // ground, while handle 1 has none and gives no key.
  EXPECT_EQ(handles[0]->GetGroundKey(), "ground_H_04_l");
  EXPECT_EQ(handles[1]->GetGroundKey(), std::nullopt);
  EXPECT_FALSE(handles[1]->CheckOnGround(centers[1]));
}

TEST_F(MapTest, TheGroundEndsAtItsOutline) {
  Map& map = AddArenaMap();
  map.CreateGround("ground_A_02_dot01_m");
  // The edge lies between 4.45 and 4.55, so a check against a rough box or circle could fail here.
  EXPECT_TRUE(map.CheckOnGround({4.45f, 0, 0}));
  EXPECT_FALSE(map.CheckOnGround({4.55f, 0, 0}));

  map.CreateGround("ground_B_02_dot01_m");
  // The star reaches 5 ahead but less than 3.5 behind, so the answer has to follow the outline and
  // not a radius.
  EXPECT_TRUE(map.CheckOnGround({0, 0, 5})) << "a tip of the star";
  EXPECT_FALSE(map.CheckOnGround({0, 0, -3.5f})) << "a notch";
}

TEST_F(MapTest, AnUnknownArenaGroundShowsNothingAndTheFirstOneAnswers) {
  Map& map = AddArenaMap();
  map.CreateGround("ground_B_02_dot01_s");
  const Node& star = map.GetNode().Require("MapBG/Ground/ground_B_02_dot01_s");
  EXPECT_TRUE(star.IsActiveInHierarchy());

  map.CreateGround("nowhere");
  EXPECT_THAT(star.Parent()->Children(), Each(Property(&Node::IsActiveSelf, false)));
  // No ground is shown, yet questions are still answered, by the first ground and not by the star
  // shown before.
  EXPECT_TRUE(map.CheckOnGround({0, 0, -4}));
}

TEST_F(MapTest, AnEmptyMapReportsWhatIsMissingAndAnswersWithNothing) {
  auto& map = AddMap<Map>([](Node& root) {
    root.Add<Map>();
    root.AddChild("MapBG").AddChild("Ground");
  });
  // Init reports each missing part once and in this order, and the map stays usable.
  EXPECT_THAT(TakeErrors(), ElementsAre("マップ生成　地上オブジェクトが１件も見つかりません。",
                                        "マップ生成　空親オブジェクトが見つかりません。",
                                        "マップ生成　海親オブジェクトが見つかりません。"));
  EXPECT_FALSE(map.CheckOnGround(kZero));
  EXPECT_THAT(map.GetNpcActorSpawnPoints(2), IsEmpty());
  EXPECT_EQ(map.GetNpcActorMaxSpawnPointLength("any"), 0);

  map.SpawnItem(eGroundSize::Mid, 0, eItem::Defence);
  EXPECT_EQ(map.SpawnGimmick("Bumper", eGroundSize::Mid, 0), nullptr);
  // Both spawns fail with an error that ends in the name of what was asked for.
  EXPECT_THAT(TakeErrors(), ElementsAre(EndsWith("Defence"), EndsWith("gimmick name = Bumper")));
}

TEST_F(MapTest, APlatformWithoutAnyTemplateAnswersWithNothing) {
  auto& map = AddMap<PtPMap>([](Node& root) {
    root.Add<PtPMap>();
    root.AddChild("MapBG");
  });
  // Drops the errors from building the bare map, so that the count further down covers the two
  // spawns alone.
  TakeErrors();
  // A handle is given even though no ground could be made for it.
  IGroundAccess& ground = *map.CreateGround({"ground_A_02_m"}).at(0);
  EXPECT_EQ(ground.GetGroundKey(), std::nullopt);
  EXPECT_FALSE(ground.CheckOnGround(kZero));
  EXPECT_EQ(ground.GetPcActorSpawnPoint(), kZero);
  EXPECT_THAT(ground.GetNpcActorSpawnPoints(3), IsEmpty());
  EXPECT_EQ(ground.GetGroundSpawnPointLength(), 0);
  EXPECT_THAT(ground.SpawnGroundOutlineGimmick(eOutlineWallPattern::TopBottom), IsEmpty());

  ground.SpawnItem(0, eItem::Defence);
  ground.SpawnGimmick("Bumper", 0);
  EXPECT_THAT(TakeErrors(), SizeIs(2));
  map.DestroyAllGrounds();
  EXPECT_THAT(map.GetAllGroundAccess(), IsEmpty());
}

TEST_F(MapTest, OpponentPointsAreSortedByNumberAndSurviveBadNames) {
  Node& points = Root().AddChild("points").AddChild("npc_point");
  Node& even = points.AddChild("2n");
  float x = 0;
  // x rises with each child, so "7" stands at 1, "oops" at 2 and "0" at 3, which lets the result
  // show the order.
  for (const char* name : {"7", "oops", "0"}) even.AddChild(name).SetPosition({++x, 3.5f, -4});
  points.AddChild("2n+1").AddChild("0");

  const Ground ground("ground_A_01_m", Root());
  EXPECT_THAT(TakeErrors(), SizeIs(1));
  // Sorted by number, "0" comes before "7", so x is 3 and then 1. "oops" is reported and left out,
  // and the height of 3.5 becomes 0.
  EXPECT_THAT(ground.GetNpcActorSpawnPoints(0), ElementsAre(Vec3{3, 0, -4}, Vec3{1, 0, -4}));
  // An even count such as 0 reads the points under "2n", an odd one such as 5 those under "2n+1".
  EXPECT_THAT(ground.GetNpcActorSpawnPoints(5), SizeIs(1));
  EXPECT_EQ(ground.GetNpcActorOddSpawnPointLength(), 2);
  EXPECT_EQ(ground.GetNpcActorEvenSpawnPointLength(), 1);
  // These points come without an outline, so no position counts as on the ground.
  EXPECT_FALSE(ground.CheckOnGround(kZero));
}

TEST_F(MapTest, SceneryIsFoundByStyleAndColourAndShownOneAtATime) {
  PtPMap& map = AddPlatformMap();
  EXPECT_THAT(map.FindBgInfos("city"), ElementsAre(BgInfo{"bg_city_00", eMapColor::gray, "city"},
                                                   BgInfo{"bg_city_04", eMapColor::blue, "city"}));
  // A style without that colour gives an empty name, and so does a colour for which there is no
  // sea.
  EXPECT_EQ(map.FindBgName("city", eMapColor::red), "");
  EXPECT_EQ(map.FindSkyNameFromColor("orn"), "sky_orn");
  EXPECT_EQ(map.FindSeaNameFromColor("orn"), "");

  const auto shown = [&] {
    return std::ranges::count_if(map.GetNode().Require("MapBG/BG").Children(), &Node::IsActiveSelf);
  };
  map.SelectBg("bg_city_00");
  // Selecting by style and colour must hide the background chosen by name just before.
  map.SelectBg("city", eMapColor::blue);
  EXPECT_EQ(shown(), 1);
  EXPECT_TRUE(map.GetNode().Require("MapBG/BG/bg_city_04/land").IsActiveInHierarchy());
  // An empty name hides the scenery altogether.
  map.SelectBg("");
  EXPECT_EQ(shown(), 0);
}

TEST(MapNames, GiveTheirStyleAndColour) {
  using Parser = PtPMapBackGround::BgNameParser;
  // Text before "bg" is allowed and stays in the name; "cave" is the style and the closing "b"
  // gives brown.
  EXPECT_EQ(Parser::TryParse("old_bg_cave_99_b"), (BgInfo{"old_bg_cave_99_b", eMapColor::brown, "cave"}));
  EXPECT_EQ(Parser::TryParse("bg_cave"), std::nullopt);
  EXPECT_EQ(MapStyleUtil::ParseMapPartsName("bg_city_00"), eMapStyleType::City);
  EXPECT_EQ(MapStyleUtil::ParseMapPartsName("my_ground_desert"), eMapStyleType::Desert);
  // A style word alone is not enough: it counts in names of backgrounds and grounds, not in that
  // of a sky.
  EXPECT_EQ(MapStyleUtil::ParseMapPartsName("sky_city"), eMapStyleType::None);
}

}  // namespace
}  // namespace App::Layer::Game
