#pragma once

#include <QtCore/QString>

namespace kinu {

// Seconds as minutes and seconds: whole minutes (rounded toward zero) without
// padding, ":", then the remaining seconds with two digits (75 -> "1:15",
// 3725 -> "62:05"). The remainder is never negative, so -5 is "0:55" and
// -75 is "-1:45".
QString toMinutesFormat(int seconds);

} // namespace kinu
