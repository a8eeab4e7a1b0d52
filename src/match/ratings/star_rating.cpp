#include "match/ratings/star_rating.h"

#include "platform/numbers.h"

namespace tovik {

StarVerdict rateStars(double rating) {
  StarVerdict v{"Horrible", 1, Color::rgb(255, 0, 0), 2, 0};
  if (approxGt(rating, 2)) v = {"oke-ish", 2, Color::rgb(255, 255, 0), 3, 0};
  if (approxGt(rating, 3)) v = {"decent", 3, Color::rgb(53, 145, 206), 4, 0};
  if (approxGt(rating, 4)) v = {"lovely", 4, Color::rgb(2, 158, 0), 5, 0};
  if (approxGt(rating, 5)) v = {"godlike", 5, Color::rgb(204, 8, 200), 5, 0};
  // Below 2 the bar fills towards 2 from nothing; from 2 on each band fills it from its start.
  v.progres = approxLt(rating, 2) ? rating / 2 * 100 : (rating - (v.next - 1)) * 100;
  return v;
}

}  // namespace tovik
