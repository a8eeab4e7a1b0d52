/*
 * Checks how numbers are printed, rounded, compared and parsed, and how a Value turns text into a
 * number. The table-driven tests print the failing input, so one bad row does not hide the others.
 * The two parsers are strict and give no value unless the full text fits, while Value::num() takes
 * a leading number and falls back to 0.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "platform/numbers.h"
#include "platform/value.h"

using namespace tovik;

TEST(Numbers, TextOfNumbers) {
  struct Case {
    double v;
    const char* text;
  } cases[] = {{52.5, "52.50"}, {26.25, "26.25"}, {28, "28"}, {0, "0"}, {-3, "-3"}, {999.6, "999.60"},
               {0.1 + 0.2, "0.30"}, {10000000, "10000000"}, {1.000001, "1"}};
  // Whole values print without decimals and the others with two, as in 28 and 26.25. Nearly whole
  // counts as whole: 1.000001 gives "1", not "1.00".
  for (const auto& c : cases) EXPECT_EQ(numText(c.v), c.text) << c.v;
  EXPECT_EQ(fixed2(1), "1.00");
  EXPECT_EQ(fixed2(2.5), "2.50");
}

TEST(Numbers, ExactHalvesRoundToEven) {
  struct Case {
    double v;
    double r;
  } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {2.4999, 2}, {2.5001, 3}};
  // -0.0 compares equal to 0, so the row for -0.5 does not pin the sign of the zero.
  for (const auto& c : cases) EXPECT_EQ(roundEven(c.v), c.r) << c.v;
}

TEST(Numbers, EpsilonComparison) {
  double acc = 0;
  // Adding 0.3 470 times gathers rounding error, so an exact comparison with 141 cannot be relied
  // on.
  for (int i = 0; i < 470; ++i) acc += 0.3;
  EXPECT_TRUE(approxEq(acc, 141));
  EXPECT_FALSE(approxEq(1.0, 1.0001));
  EXPECT_TRUE(approxLe(141.000001, 141));
}

TEST(Numbers, WholeNumbersAreReadInFullOrNotAtAll) {
  struct Case {
    const char* text;
    std::optional<std::int64_t> value;  // in [-5, 1000]; none: refused
  };
  const Case cases[] = {
      {"0", 0},      {"7", 7},        {"007", 7},        {"-5", -5},          {"1000", 1000},
      {"1001", {}},  {"-6", {}},      {"", {}},          {"-", {}},           {"+5", {}},
      {" 5", {}},    {"5 ", {}},      {"5x", {}},        {"1e3", {}},         {"5.0", {}},
      {"0x10", {}},  {"99999999999999999999", {}},      {"--5", {}},         {"\xD9\xA5", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(parseWhole<std::int64_t>(c.text, -5, 1000), c.value) << c.text;
  // The type's own range is the default one; an unsigned type takes no sign at all.
  EXPECT_EQ(parseWhole<std::uint64_t>("18446744073709551615"), UINT64_MAX);
  // One above the largest 64-bit value is refused, not wrapped round to 0.
  EXPECT_EQ(parseWhole<std::uint64_t>("18446744073709551616"), std::nullopt);
  EXPECT_EQ(parseWhole<std::uint64_t>("-0"), std::nullopt);
  EXPECT_EQ(parseWhole<int>("2147483648"), std::nullopt);
  EXPECT_EQ(parseWhole<int>("-2147483648"), INT32_MIN);
}

TEST(Numbers, RealNumbersAreReadInFullAndFinite) {
  struct Case {
    const char* text;
    std::optional<double> value;
  };
  const Case cases[] = {
      {"437.500000", 437.5}, {"-3", -3}, {"1e2", 100}, {".5", 0.5}, {"0", 0},
      {"", {}}, {"+1", {}}, {" 1", {}}, {"1 ", {}}, {"1.5x", {}}, {"nan", {}},
      {"inf", {}}, {"-inf", {}}, {"1e999", {}}, {"0x1p3", {}}, {"1,5", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(parseReal(c.text), c.value) << c.text;
}

TEST(Values, NumericValueOfTexts) {
  EXPECT_EQ(Value("7").num(), 7);
  EXPECT_EQ(Value("0").num(), 0);
  EXPECT_EQ(Value("abc").num(), 0);
  EXPECT_EQ(Value("-12.5x").num(), -12.5);
  EXPECT_TRUE(Value("0").isText());
  EXPECT_TRUE(Value(0).isNumber());
  EXPECT_EQ(Value(52.5).text(), "52.50");
}
