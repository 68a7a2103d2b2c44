/*
 * Builds quadro D0, an employee's personal data, by walking a table with one entry for each of its
 * 18 fields. An entry says where the value comes from: the employee lookup, a constant, or
 * nowhere. Municipality ids take a second lookup that turns them into cadastral codes. Each field
 * is computed in its own try block, so a failure is told and costs only that field.
 */
#include "returns/dma/quadro_d0.h"

#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "returns/letture_invii.h"
#include "returns/monthly/formatta_770.h"
#include "returns/valori_dma.h"
#include "shell/messaggi.h"

namespace returns::dma {

namespace {

const QString kQuadro = QStringLiteral("D0");
const QString kNomeSub = QStringLiteral("Prepara_Record_C_Quadro_D0_DMA");
// What the employee lookup gives for an employee that is not in VOVED: never data of a record.
const QString kErrore = QStringLiteral("ERRORE");

// The position in the table is the field number, so an entry without a value must stay to keep the
// later ones in place. The sixth entry, for instance, makes field 6 from selector 7 and turns the
// municipality id into its code.
struct Campo_D0 {
  const char* tipo;
  int selettore;  // of Leggi_Id_Dipendente; -1 a field never written, -2 the constant "1"
  bool comune;    // the selector gives a municipality id, written as its cadastral code
};

// Fields 1 to 18 in order.
constexpr Campo_D0 kCampiD0[] = {
    {"CF", 1, false},  {"AN", 4, false},  {"AN", 5, false},  {"AN", 3, false},  {"DT", 6, false},
    {"AN", 7, true},   {"AN", 8, true},   {"AN", 9, false},  {"N5", 10, false}, {"CB", -1, false},
    {"AN", -1, false}, {"AN", -1, false}, {"AN", 11, false}, {"DT", -1, false}, {"NU", -2, false},
    {"CB", -1, false}, {"DT", -1, false}, {"CB", -1, false},
};

// The marker is turned into an empty value here, before a municipality lookup could take it for an
// id.
QString valoreDipendente(platform::Ambiente& ambiente, QString& id, int selettore) {
  QString valore;
  Leggi_Id_Dipendente(ambiente, id, valore, selettore);
  return valore == kErrore ? QString() : valore;
}

void erroreCampo(platform::Ambiente& ambiente, int campo, long numero, const QString& descrizione) {
  ambiente.host().messageBox(QStringLiteral("Si è verificato un errore sul campo ") + shell::Str(campo) +
                                 QStringLiteral(" della Sub ") + kNomeSub +
                                 QStringLiteral(".L'elaboraz.ne riprende dal campo successivo:") +
                                 shell::ACapo + shell::Str(numero) + QLatin1Char('-') + descrizione,
                             platform::mb::Critical);
}

}  // namespace

void Prepara_Record_C_Quadro_D0_DMA(platform::Ambiente& ambiente, const QString& cod_dip, QString& Record,
                                    QList<Campo_Troncato>* Troncati) {
  // The record starts afresh, unlike the other quadri, which append to what the caller passes.
  Record.clear();
  QString id = cod_dip;
  for (int n = 1; n <= 18; ++n) {
    const Campo_D0& campo = kCampiD0[n - 1];
    try {
      QString valore;
      if (campo.selettore == -2) {
        valore = QStringLiteral("1");
      } else if (campo.selettore >= 0) {
        valore = valoreDipendente(ambiente, id, campo.selettore);
        if (campo.comune && !valore.isEmpty()) {
          // The id gets its own string because `valore` receives the result of the same call.
          const QString comune = valore;
          Leggi_Id_Comune(ambiente, comune, Comune_Codice_Catastale, valore);
        }
      }
      const auto esito = monthly::Aggiungi_Campo(ambiente.host(), Record, kQuadro, 1, n, valore,
                                                 QString::fromLatin1(campo.tipo));
      // The list keeps the value as it was before the cut, trimmed and in capitals. It is not
      // emptied here, so it can gather the cut fields of several employees; a null pointer means
      // nobody wants them.
      if (esito == monthly::Esito_Campo::Troncato && Troncati != nullptr)
        Troncati->append({monthly::Codice_Campo(kQuadro, 1, n), valore.trimmed().toUpper()});
    } catch (const platform::Errore& e) {
      erroreCampo(ambiente, n, e.numero(), e.descrizione());
    } catch (const std::exception& e) {
      // Standard library exceptions carry no number of their own, so the internal error number is
      // shown with their text.
      erroreCampo(ambiente, n, shell::Errore_Interno, QString::fromUtf8(e.what()));
    }
  }
}

}  // namespace returns::dma
