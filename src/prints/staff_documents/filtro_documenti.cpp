/*
 * Decides whether the employee at hand is printed, testing the personnel columns first and the
 * service rows of the year afterwards. The first test that fails ends the work with Salta, so the
 * rows are not even asked for when a personnel column already rules the employee out. An employee
 * who passes takes along those rows and the progressive of one of them as the default period.
 */
#include "prints/staff_documents/filtro_documenti.h"

namespace prints::staff_documents {

namespace {

// Characters `da` (1-based) for 10, without blanks at either end.
QString colonna(const QString& riga, int da) {
  return riga.mid(da - 1, 10).trimmed();
}

// True only when the column is not Null and equals `valore`.
bool uguale(const QVariant& colonna, const QString& valore) {
  return !colonna.isNull() && colonna.toString() == valore;
}

// Not the negation of uguale: on a Null column both are false.
bool diverso(const QVariant& colonna, const QString& valore) {
  return !colonna.isNull() && colonna.toString() != valore;
}

// The code of a list entry "code - description".
QString codiceVoce(const QString& voce) {
  const qsizetype trattino = voce.indexOf(QLatin1Char('-'));
  // The blank before the dash goes too: in "0001 - Liceo" the dash is at 5, and left(4) gives
  // "0001".
  return trattino < 1 ? QString() : voce.left(trattino - 1);
}

}  // namespace

Esito_Filtro Filtra_Selezioni(const Selezioni_Documenti& sel, const Dati_Filtro& dip,
                              const std::function<QStringList()>& servizi_anno) {
  Esito_Filtro esito;
  const auto salta = [&] {
    esito.risposta = Risposta_Filtro::Salta;
    // The rows already read stay in servizi; only the default period is withdrawn.
    esito.Riga_Ser.clear();
    return esito;
  };

  if (!dip.cognome.isNull() && !dip.nome.isNull()) {
    const QString chiave = dip.cognome.toString() + QLatin1Char(' ') + dip.nome.toString();
    if (!sel.Cod_In.isEmpty() && chiave.left(sel.Cod_In.size()).toUpper() < sel.Cod_In) return salta();
    // The name is cut to the length of the limit: with "ROS" as the last surname, "ROSSI MARIO"
    // becomes "ROS", which is not greater, so names that begin with the limit are still inside the
    // range.
    if (!sel.Cod_Fi.isEmpty() && chiave.left(sel.Cod_Fi.size()).toUpper() > sel.Cod_Fi) return salta();
  }
  if (!sel.Sesso.isEmpty() && diverso(dip.sesso, sel.Sesso)) return salta();
  switch (sel.Scelta_P) {
    case 1:
      if (diverso(dip.doc_ata, QStringLiteral("D")) || uguale(dip.estr_amm, QStringLiteral("S"))) return salta();
      break;
    case 2:
      if (diverso(dip.doc_ata, QStringLiteral("A")) || uguale(dip.estr_amm, QStringLiteral("S"))) return salta();
      break;
    case 3:
      if (uguale(dip.estr_amm, QStringLiteral("S"))) return salta();
      break;
    case 4:
      if (uguale(dip.estr_amm, QStringLiteral("N"))) return salta();
      break;
    default: break;
  }
  if (sel.Sospesi ? uguale(dip.sosp, QStringLiteral("0")) : uguale(dip.sosp, QStringLiteral("1"))) return salta();

  if (sel.Anno_Sc1 != QLatin1String("9999")) {
    // An empty function counts as no rows, and an employee without service in the year is skipped.
    esito.servizi = servizi_anno ? servizi_anno() : QStringList();
    if (esito.servizi.isEmpty()) return salta();
    if (!sel.Scuola.isEmpty()) {
      // A school entry ends with its ten-character code, the one that characters 11 to 20 of a row
      // hold.
      const QString sede = sel.Scuola.right(10);
      bool trovata = false;
      for (const QString& riga : esito.servizi) {
        if (colonna(riga, 11) == sede) {
          esito.Riga_Ser = colonna(riga, 1);
          trovata = true;
          break;
        }
      }
      if (!trovata) return salta();
    }
    // The two lists are tested apart: one row may match the qualification and another the
    // appointment type.
    const auto qualcuna = [&](const QString& voce, int da) {
      const QString codice = codiceVoce(voce);
      for (const QString& riga : esito.servizi)
        if (colonna(riga, da) == codice) return true;
      return false;
    };
    if (!sel.Qualifica.isEmpty() && !qualcuna(sel.Qualifica, 41)) return salta();
    if (!sel.Tipo_Nomina.isEmpty() && !qualcuna(sel.Tipo_Nomina, 51)) return salta();
  }
  if (esito.Riga_Ser.isEmpty() && !esito.servizi.isEmpty()) esito.Riga_Ser = colonna(esito.servizi.first(), 1);
  return esito;
}

}  // namespace prints::staff_documents
