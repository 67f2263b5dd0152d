/*
 * Pins down the exact results of the number, vector, list and curve helpers, including their
 * truncation, their odd inputs and the arguments they change.
 */
#include <gmock/gmock.h>

#include <set>

#include "pellor/easing/PLRCustomEase.h"
#include "pellor/functions/PLRPadNumber.h"
#include "pellor/math/PLRMath.h"
#include "pellor/math/PLRVector2D.h"
#include "pellor/utils/PLRArrayUtils.h"

namespace vorlax {

namespace {

using testing::ElementsAre;

TEST(LibraryMaths, TruncatesToWholeNumbers) {
    EXPECT_EQ(PLRMath::distance(0, 0, 3, 4), 5);
    EXPECT_EQ(PLRMath::distance(0, 0, 1, 1), 1);
    EXPECT_EQ(PLRMath::distance(0, 0, NAN, 1), 0);
    EXPECT_DOUBLE_EQ(PLRMath::angle(0, 0, 1, 0), kPi);
    EXPECT_EQ(PLRBitMath::abs(-2147483648.0), 2147483648);
    // Truncation is towards zero, so -2.9 becomes -2 and not -3.
    EXPECT_EQ(PLRBitMath::signFlip(2.9), -2);
}

TEST(LibraryMaths, PadsNumbers) {
    EXPECT_EQ(PLRPadNumber(7, 5), "00007");
    EXPECT_EQ(PLRPadNumber(123, 2), "123");
    // Zeros go in front of the sign, and the sign counts towards the width.
    EXPECT_EQ(PLRPadNumber(-5, 3), "0-5");
    EXPECT_EQ(PLRPadNumber(5, -1), "5");
}

TEST(LibraryMaths, AngleBetweenIsSignedAndANumberForOppositeVectors) {
    PLRVector2D right(5, 0), up(0, -2);
    EXPECT_DOUBLE_EQ(right.angleBetween(up), -kPi / 2);
    // The call has normalised its argument, which was 2 long; hence the new vectors in each round
    // below.
    EXPECT_EQ(up.getMagnitude(), 1);
    for (int y = 1; y < 50; ++y) {
        PLRVector2D one(3, y), opposite(-3, -y);
        EXPECT_NEAR(std::abs(one.angleBetween(opposite)), kPi, 1e-7) << y;
    }
}

TEST(LibraryLists, DrawsAndShufflesReachEveryOrder) {
    std::set<std::vector<int>> drawn, shuffled;
    // With 3! = 6 equally likely orders, 200 rounds practically never miss one.
    for (int i = 0; i < 200; ++i) {
        drawn.insert(PLRArrayUtils::createRandomArray(3));
        std::vector list{0, 1, 2};
        PLRArrayUtils::shuffleVector(list);
        shuffled.insert(list);
    }
    EXPECT_EQ(drawn.size(), 6U);
    EXPECT_EQ(drawn, shuffled);
}

TEST(LibraryLists, AGivenListIsToppedUpAndKeepsItsOrder) {
    std::vector list{5, 6, 5};
    EXPECT_EQ(PLRArrayUtils::createRandomArray(2, list).size(), 2U);
    // Asking for more than the list holds appends to the list itself, here the 3, which is why it
    // is still there at the end.
    EXPECT_THAT(PLRArrayUtils::createRandomArray(4, list), testing::UnorderedElementsAre(3, 5, 5, 6));
    PLRArrayUtils::removeItemFromArray(5, list);
    PLRArrayUtils::removeItemFromArray(9, list);
    EXPECT_THAT(list, ElementsAre(6, 5, 3));
}

TEST(LibraryCurves, ValuesBecomeSegments) {
    const PLRBezier::Values values{{"one", {1}}, {"two", {0, 10}}, {"four", {0, 10, 20, 30}}};
    // Inner values act as control points, joined at their midpoint: (10 + 20) / 2 = 15. With true,
    // the curve passes through the values instead.
    PLRBezier::Curves expected{{"one", {}}, {"two", {{0, 5, 10}}}, {"four", {{0, 10, 15}, {15, 20, 30}}}};
    EXPECT_EQ(PLRBezier::parseBeziers(values), expected);
    expected["four"] = {{0, 5, 10}, {10, 15, 20}, {20, 25, 30}};
    EXPECT_EQ(PLRBezier::parseBeziers(values, true), expected);

    // Decimals are cut, not rounded, a start at 0 is added, and the unpaired 7 is dropped.
    const auto curves = PLRCustomEase::toBeziers(PLRCustomEase::readPoints("0.2509, -0.5009, 1,1, 7"));
    EXPECT_THAT(PLRCustomEase::toSegments(curves.at("x")), ElementsAre(testing::FieldsAre(0, 0.25, 1)));
    EXPECT_THAT(curves.at("y"), ElementsAre(ElementsAre(0, -0.5, 1)));
}

}  // namespace

}  // namespace vorlax
