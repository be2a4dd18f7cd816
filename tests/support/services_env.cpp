// Every test program starts with the service slots filled, as the program does at start-up.
#include "core/services.h"

namespace {
struct ServicesInstalled {
    ServicesInstalled() { installServices(); }
};
ServicesInstalled gServicesInstalled;
}
