#pragma once

#include <QList>
#include <QString>

// Names and places the demo generator draws from.
namespace voved::dati {

struct Comune {
  const char* id;  // the host's own code, four characters
  const char* nome;
  const char* provincia;
  const char* cap;
  const char* catastale;
};

// A school where staff serve: the institute's own seats and schools of other institutes.
struct ScuolaServizio {
  const char* codice;  // mechanographic code
  const char* descrizione;
  const char* ordine;  // "IC" institute's office, "AA", "EE", "MM", "SS"
  const char* sede;    // fs_user_id of the institute's own seats; nullptr for other schools
};

// The health authority of the residents of a province.
struct AziendaSanitaria {
  const char* provincia;
  const char* id;
  const char* descrizione;
};

const QList<Comune>& comuni();
const QList<AziendaSanitaria>& aziendeSanitarie();
const QList<ScuolaServizio>& scuoleDiServizio();
const QList<QString>& cognomi();
const QList<QString>& nomiMaschili();
const QList<QString>& nomiFemminili();
const QList<QString>& vie();

}  // namespace voved::dati
