// Allocations the leak checker ignores in every test program: driver and session libraries
// keep a little state per process that they never free (OSMesa's driver state, the D-Bus
// connection of Qt's X11 support, the font configuration cache used for non-Latin text).
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libOSMesa.so\nleak:libdbus-1.so\nleak:libfontconfig.so\n";
}
