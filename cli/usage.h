// What `quadfix --help` prints, and the usage that follows a usage error.
#pragma once

namespace cli {

extern const char usage_text[];
extern const char help_text[];

}  // namespace cli
