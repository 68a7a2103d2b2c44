#pragma once

namespace platform::workbook {

// The xl/theme/theme1.xml part of a workbook.
extern const char kXlsxTheme[];

}  // namespace platform::workbook
