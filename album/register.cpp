#include "album/register.h"

#include "shell/screens.h"

namespace bc {
void registerAlbum() {}
} // namespace bc
