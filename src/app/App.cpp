#include "app/App.h"

namespace tessel::app {

int Main(int, char**) { return 0; }

}  // namespace tessel::app
