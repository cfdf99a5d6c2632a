// What an entity leaves unread of its groups is kept behind the marker that it stood in, however
// many groups the entity has.

#include <gmock/gmock.h>

#include "host/drawing/drawing.h"

namespace {

std::vector<int> Codes(const DxfGroups& groups) {
    std::vector<int> codes;
    for (const DxfGroup& group : groups) codes.push_back(group.code);
    return codes;
}

TEST(DxfInFiler, KeepsWhatIsNotAskedForAmongManyGroups) {
    AcDbDatabase drawing(false);
    for (const std::size_t count : {3, 63, 64, 65, 200}) {
        SCOPED_TRACE(count);
        DxfGroups groups{{kSubclassCode, QString("AcDbFirst")}};
        for (std::size_t i = 0; i < count; ++i) groups.push_back({1000, QString::number(i)});
        groups.push_back({kSubclassCode, QString("AcDbSecond")});
        groups.push_back({40, 2.5});
        groups.push_back({41, 3.5});
        DxfInFiler in(groups, drawing, false);
        EXPECT_EQ(in.Real(40), 2.5);

        std::vector<int> expected{kSubclassCode};
        expected.insert(expected.end(), count, 1000);
        expected.insert(expected.end(), {kSubclassCode, 41});
        EXPECT_EQ(Codes(in.Unread()), expected);
        EXPECT_EQ(in.All(1000).size(), count);
        EXPECT_EQ(Codes(in.Unread()), (std::vector{kSubclassCode, 41}));
        in.Groups();
        EXPECT_TRUE(in.Unread().empty());
    }
}

}  // namespace
