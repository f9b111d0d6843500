// Boost.JSON compiled from its headers, for the instrumented fuzz build.
#include <boost/json/src.hpp>
