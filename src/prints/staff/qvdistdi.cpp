#include "prints/staff/qvdistdi.h"

#include "platform/ambiente/ambiente.h"

namespace prints::staff {

QVDISTDI::QVDISTDI(platform::Ambiente& ambiente) : QVDISTDI(ambiente, Estensioni_Predefinite()) {}

QVDISTDI::QVDISTDI(platform::Ambiente& ambiente, Estensioni_QVDISTDI estensioni)
    : Form(ambiente.host(), QStringLiteral("QVDISTDI"),
           QStringLiteral("STAMPE PARAMETRICHE DA AREA PERSONALE")),
      ambiente_(ambiente),
      estensioni_(std::move(estensioni)) {}

QVDISTDI::~QVDISTDI() = default;

void QVDISTDI::onLoad() {}

void QVDISTDI::onUnload() {}

}  // namespace prints::staff
