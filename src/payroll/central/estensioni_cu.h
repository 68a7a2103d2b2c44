#pragma once

#include "payroll/central/qvstgecu.h"

namespace payroll::cedolino_unico {

// The hooks of the list window that the central-payroll library fills: storing, searching and
// removing lists.
Estensioni_QVSTGECU Estensioni_Predefinite_QVSTGECU();

}  // namespace payroll::cedolino_unico
