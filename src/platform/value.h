#pragma once
// A stored value that keeps its type: a number or a text. Saved maps, settings and globals use it.
#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace tovik {

class Value {
public:
  Value() : v_(0.0) {}
  Value(double d) : v_(d) {}
  Value(int i) : v_(static_cast<double>(i)) {}
  Value(long i) : v_(static_cast<double>(i)) {}
  Value(long long i) : v_(static_cast<double>(i)) {}
  Value(unsigned i) : v_(static_cast<double>(i)) {}
  Value(bool b) : v_(b ? 1.0 : 0.0) {}
  Value(std::string s) : v_(std::move(s)) {}
  Value(const char* s) : v_(std::string(s)) {}

  bool isNumber() const { return std::holds_alternative<double>(v_); }
  bool isText() const { return std::holds_alternative<std::string>(v_); }

  // Numeric value: a number as it is, a text by its leading number ("7" -> 7, "abc" -> 0).
  double num() const;
  // The numeric value rounded to a whole number (exact halves to the even neighbour).
  std::int64_t integer() const;
  // Text form: a text as it is, a number written like the game writes numbers (28, 52.50).
  std::string text() const;

  bool operator==(const Value& o) const { return v_ == o.v_; }

private:
  std::variant<double, std::string> v_;
};

using ValueMap = std::map<std::string, Value>;

// Numeric value of a text as the game reads it: leading blanks skipped, an optional sign, digits
// and one decimal point; anything else ends the number; no number at all reads as 0.
double textToNumber(const std::string& s);

}  // namespace tovik
