#include "platform/printer/printer.h"
