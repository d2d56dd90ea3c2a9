#pragma once
// How many values a formatted text takes (designer data; the code formats by what it is given).

namespace Tessel::Localization {

enum class LocalizedFormat { SINGLE_FORMAT = 0, DOUBLE_FORMAT = 1 };

}  // namespace Tessel::Localization
