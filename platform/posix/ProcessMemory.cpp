/*
 * Hands free heap memory back to the system through glibc's malloc_trim.
 */
#include "platform/ProcessMemory.h"

#include <malloc.h>

namespace platform {

void TrimProcessMemory() { malloc_trim(0); }

}  // namespace platform
