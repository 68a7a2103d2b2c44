/*
 * Selects employees from the staff table and formats them for lists. Scansione_Dipendenti reads
 * the rows in surname order, copies the columns into a Dipendente_Filtro, lets Filtra_Selezioni
 * judge it and passes the accepted ones to the caller's function. The judgement itself touches no
 * database, so it can also be applied to an employee obtained elsewhere.
 */
#include "attendance/filtro_dipendenti.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "shell/messaggi.h"

namespace attendance {

namespace {

// The last argument makes leftJustified cut longer texts, so the width is exact in both
// directions.
QString campoDipendente(const QVariant& valore, int larghezza) {
  const QString t = valore.isNull() ? QString() : valore.toString();
  return t.leftJustified(larghezza, QLatin1Char(' '), true);
}

bool uguale(const QVariant& valore, const char* atteso) {
  return !valore.isNull() && valore.toString() == QLatin1String(atteso);
}

// Texts compared character by character by their codes.
int confronta(const QString& a, const QString& b) {
  return QString::compare(a, b, Qt::CaseSensitive);
}

}  // namespace

// Only the key is put in capitals, so the bounds must arrive in capitals. Cutting the key makes
// the upper bound include longer surnames: with "ROSSI" as last, "Rossini Anna" becomes "ROSSI"
// and is taken. With "ROSSI" as first, "Ross Piero" becomes "ROSS ", lower because of the blank,
// and is skipped.
Esito_Filtro Filtra_Selezioni(const Dipendente_Filtro& d, const Selezioni_Dipendenti& s) {
  const QString chiave = (d.cognome.isNull() ? QString() : d.cognome.toString()) + QLatin1Char(' ') +
                         (d.nome.isNull() ? QString() : d.nome.toString());
  if (!s.cognome_iniziale.isEmpty() &&
      confronta(chiave.left(s.cognome_iniziale.size()).toUpper(), s.cognome_iniziale) < 0)
    return Esito_Filtro::Salta;
  if (!s.cognome_finale.isEmpty() && confronta(chiave.left(s.cognome_finale.size()).toUpper(), s.cognome_finale) > 0)
    return Esito_Filtro::Salta;
  const bool esterno = uguale(d.estr_amm, "S");
  switch (s.tipo_personale) {
    case 1:
      // A Null doc_ata passes, so an employee without a category is taken by both 1 and 2, while
      // an external one is taken by neither.
      if ((!d.doc_ata.isNull() && d.doc_ata.toString() != QStringLiteral("A")) || esterno) return Esito_Filtro::Salta;
      break;
    case 2:
      if ((!d.doc_ata.isNull() && d.doc_ata.toString() != QStringLiteral("D")) || esterno) return Esito_Filtro::Salta;
      break;
    case 3:
      if (esterno) return Esito_Filtro::Salta;
      break;
    default:
      break;
  }
  if (s.escludi_sospesi && uguale(d.sospeso, "1")) return Esito_Filtro::Salta;
  return Esito_Filtro::Prendi;
}

// "ROSSI" to "ROSSINI" is in order, since the cut leaves two equal texts. An empty last surname
// after a filled first one gives false, an empty first one gives true.
bool Cognomi_In_Ordine(const QString& cognome_iniziale, const QString& cognome_finale) {
  if (cognome_iniziale.isEmpty() && cognome_finale.isEmpty()) return true;
  return confronta(cognome_finale.left(cognome_iniziale.size()), cognome_iniziale) >= 0;
}

bool Scansione_Dipendenti(platform::Ambiente& ambiente, const Selezioni_Dipendenti& selezioni,
                          const std::function<bool(const Dipendente_Filtro&)>& lavoro) {
  platform::db::Recordset rs = ambiente.connessione().query(
      QStringLiteral("SELECT fs_dip_id, fs_dip_cogn, fs_dip_nome, fs_dip_cod_st, fs_dip_doc_ata, fs_dip_estr_amm, "
                     "fs_dip_sosp FROM tb_cnl_dip ORDER BY fs_dip_cogn"));
  for (; !rs.eof(); rs.moveNext()) {
    Dipendente_Filtro d;
    // Starting from Salta means that a row failing before the judgement is skipped unless the user
    // stops the scan.
    Esito_Filtro esito = Esito_Filtro::Salta;
    try {
      auto leggi = [&rs](const char* colonna) {
        const QString nome = QString::fromLatin1(colonna);
        return rs.isNull(nome) ? QVariant() : rs.value(nome);
      };
      d.id = rs.text(QStringLiteral("fs_dip_id"));
      d.cognome = leggi("fs_dip_cogn");
      d.nome = leggi("fs_dip_nome");
      d.badge = leggi("fs_dip_cod_st");
      d.doc_ata = leggi("fs_dip_doc_ata");
      d.estr_amm = leggi("fs_dip_estr_amm");
      d.sospeso = leggi("fs_dip_sosp");
      esito = Filtra_Selezioni(d, selezioni);
    } catch (const platform::Errore& e) {
      const long n = e.numero();
      // These three errors skip the row without a question, because the && chain ends before the
      // message box. For other numbers, an answer different from Yes stops the scan.
      if (n != platform::codici::ElementoNonTrovato && n != platform::codici::NessunRecordCorrente &&
          n != platform::codici::UsoNonValidoNull &&
          ambiente.host().messageBox(shell::Testo_Errore_Sub(QStringLiteral("Filtra_Selezioni"), n, e.descrizione()) +
                                         shell::ACapo + QStringLiteral("Prosegui con la elaborazione ?"),
                                     platform::mb::YesNo, QStringLiteral("Filtra")) != platform::mb::Yes)
        esito = Esito_Filtro::Ferma;
    }
    if (esito == Esito_Filtro::Ferma) return false;
    // Called outside the try, so an exception from lavoro reaches the caller instead of passing
    // for an unreadable row.
    if (esito == Esito_Filtro::Prendi && !lavoro(d)) return false;
  }
  return true;
}

// The fixed widths keep the bars at characters 21, 42 and 49, even when a Null column becomes
// blanks.
QString Riga_Lista_Dipendente(const Dipendente_Filtro& d) {
  return campoDipendente(d.cognome, 20) + QLatin1Char('|') + campoDipendente(d.nome, 20) + QLatin1Char('|') +
         campoDipendente(d.id, 6) + QLatin1Char('|') + campoDipendente(d.badge, 10);
}

}  // namespace attendance
