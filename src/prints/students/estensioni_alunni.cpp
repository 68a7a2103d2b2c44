#include "prints/students/estensioni_alunni.h"

#include "prints/students/righe_alunni.h"

namespace prints::students {

Estensioni_QVALSTAL Estensioni_Predefinite() {
  Estensioni_QVALSTAL e;
  // The line builders of the five areas.
  e.RigaDiStampa_da_Anagrafe = RigaDiStampa_da_Anagrafe;
  e.RigaDiStampa_da_Familiar = RigaDiStampa_da_Familiar;
  e.RigaDiStampa_da_Curricol = RigaDiStampa_da_Curricol;
  e.RigaDiStampa_da_Iscrizio = RigaDiStampa_da_Iscrizio;
  e.RigaDiStampa_Da_Varie_Al = RigaDiStampa_Da_Varie_Al;
  return e;
}

}  // namespace prints::students
