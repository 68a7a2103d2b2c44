// The services of the TFR export: which service periods go out, their appointment records, the
// staff record of each exported employee and the control list.

#include "output/formatta.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "prints/staff/export_comuni.h"
#include "prints/staff/export_tfr.h"
#include "prints/staff/qvdistdi.h"
#include "prints/staff/righe_anagrafe.h"
#include "prints/staff/righe_assenze.h"
#include "prints/staff/righe_comuni.h"
#include "prints/staff/righe_servizi.h"
#include "shell/date.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"

#include <array>
#include <cmath>
#include <functional>
#include <utility>

namespace prints::staff {

namespace {

using namespace export_tfr;
namespace tipi = output::Tipi_FormattaStringa;

const QString kSubExportServizi = QStringLiteral("Export_Servizi_Assenze");
// Tax code, surname, first name, sex, birth date, municipality and province of birth, street,
// postal code, municipality and province of residence, telephone.
const QString kCampiAnagrafe = QStringLiteral("060304050907081513111216");

// One field of the record: codice picks the case in Prepara_Riga_Servizio_X_Export, the length of
// titolo is the field's width and tipo picks the alignment. Numeric fields come from Numero_Export
// at a fixed width of 7, so their titles must be 7 characters long for header and record to line
// up.
struct Colonna_Nomina {
  int codice;
  const char* titolo;  // as wide as the field
  int tipo;
};

// The fields of the appointment record, in their order.
constexpr std::array<Colonna_Nomina, 11> kColonne = {{
    {0, "Codice Fiscale  ", tipi::Testo_Sinistra},
    {1, "Cod.Meccan", tipi::Testo_Sinistra},
    {2, "Qua", tipi::Testo_Sinistra},
    {3, "DT Inizio ", tipi::Testo_Sinistra},
    {4, "DT Fine   ", tipi::Testo_Sinistra},
    {5, "Ore Ser", tipi::Numero},
    {6, "Su Ore ", tipi::Numero},
    {7, "Ecc.", tipi::Testo_Destra},
    {8, "C", tipi::Testo_Sinistra},
    {9, "Descrizione Nomina  ", tipi::Testo_Sinistra},
    {10, "Id Dip. ", tipi::Testo_Sinistra},
}};

// An hours column; Null counts as no hours.
float ore(const platform::db::Recordset& serv, const char* colonna) {
  const QVariant v = serv.value(QString::fromLatin1(colonna));
  if (v.isNull()) return 0.0F;
  bool ok = false;
  const double d = v.toDouble(&ok);
  if (!ok) throw platform::Errore(platform::codici::TipoNonCorrispondente);
  return float(d);
}

// A single-precision number as plain text, "." before the decimals.
QString testoOre(float valore) {
  // Seven significant digits are about what a float holds, and 'g' drops trailing zeros: 18.5
  // stays "18.5" and 24 is "24".
  return QString::number(double(valore), 'g', 7);
}

// The excess hours as plain text, to the hundredth of an hour: the difference of two single-precision
// numbers leaves a tail of digits (36.4 - 36 is 0.4000015) that the narrow field would keep.
QString testoEccesso(float valore) {
  return QString::number(std::round(double(valore) * 100.0) / 100.0, 'g', 15);
}

// The first character of a flag column compared with 1 as a number; Null is not 1.
bool uno(const platform::db::Recordset& rs, const char* colonna) {
  const QString nome = QString::fromLatin1(colonna);
  if (rs.isNull(nome)) return false;
  return shell::Valore_Iniziale(rs.text(nome)) == 1;
}

// Whether the appointment type of the current service is one the export leaves out.
bool nominaEsclusa(const QString& esclusi, const platform::db::Recordset& serv) {
  if (serv.isNull(QStringLiteral("fs_scol_cat"))) return false;
  const QString tipo = serv.text(QStringLiteral("fs_scol_cat"));
  // Codes take three characters each. Rounding accepts a last code that lost its trailing blank: 8
  // characters give 2.67, so 3 codes are compared.
  const auto posti = int(std::lround(double(esclusi.size()) / 3.0));
  for (int i = 0; i < posti; ++i)
    if (esclusi.mid(i * 3, 3).trimmed() == tipo) return true;
  return false;
}

// What the employee had added to the arrays, to take it back out when a limit stops him halfway.
struct Stato_Export {
  std::array<int, 4> conta{};
  int stampatoQualcosa = 0;
};

void ripristinaStatoExport(QVDISTDI& f, const Stato_Export& prima) {
  for (int file = File_Dipendenti; file <= File_Assenze_Ridotte; ++file) {
    for (int i = prima.conta[std::size_t(file)] + 1; i <= f.Conta_Righe_Export[std::size_t(file)]; ++i)
      Riga_Export(f, file, i).clear();
    f.Conta_Righe_Export[std::size_t(file)] = prima.conta[std::size_t(file)];
  }
  f.StampatoQualcosa = prima.stampatoQualcosa;
}

void limite(QVDISTDI& f, const char* cosa, int massimo) {
  f.host().messageBox(QStringLiteral("E' stato raggiunto il numero massimo di ") + QString::fromUtf8(cosa) +
                          QStringLiteral(" esportabili(") + shell::Str(massimo) +
                          QStringLiteral("). Impossibile proseguire."),
                      platform::mb::Critical);
}

}  // namespace

// Appends to the three header lines without clearing them, so a second call on the same lines
// would repeat the columns. Dashes, titles and blanks get the same widths as the record's fields.
void Intesta_x_Export(QVDISTDI& form) {
  auto& r = form.Righe_Intestazione;
  for (const Colonna_Nomina& c : kColonne) {
    const QString titolo = QString::fromUtf8(c.titolo);
    r[5] += QString(titolo.size(), QLatin1Char('-')) + form.Br;
    r[6] += titolo + form.Br;
    r[8] += QString(titolo.size(), QLatin1Char(' ')) + form.Br;
  }
}

// Dates are compared as "yyyymmdd" text, where text order is date order. With the selection
// "2023090120240831", a service that starts on 15/10/2023 becomes "20231015" and is kept. Only the
// start is tested; the end may lie outside the period.
void Filtra_Ser_X_Export(QVDISTDI& form, int Sel, int& Salta, QString& Dt_In, QString& Dt_Fi) {
  Salta = 0;
  try {
    const QString& selezione = form.Arrays.Selezioni_Stampa.at(std::size_t(Sel));
    const QString primo = selezione.mid(0, 8);
    QString ultimo = selezione.mid(8, 8);
    // Eight zeros mean no end date: the print date takes its place. If that comes before the first
    // day, the period shrinks to the first day alone.
    if (ultimo == QLatin1String("00000000")) {
      ultimo = shell::RovesciaData(form.Data_Stampa.text());
      if (ultimo < primo) ultimo = primo;
    }
    const QString inizio = shell::RovesciaData(Dt_In);
    if (inizio < primo || inizio > ultimo) {
      Salta = 1;
      return;
    }
    Dt_In = shell::RaddrizzaData(inizio);
    Dt_Fi = shell::RaddrizzaData(shell::RovesciaData(Dt_Fi));
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(form.ambiente(), QStringLiteral("Filtra_Ser_X_Export"), e);
  }
}

// Builds the record field by field in the order of kColonne, and that order matters: case 2 reads
// the reference hours that cases 5 and 6 use, and case 5 works out the excess that case 7 writes.
// Each field has its own try, so one that fails does not cost the rest of the record.
void Prepara_Riga_Servizio_X_Export(QVDISTDI& form, QString& Riga, const QString& Dt_In,
                                    const QString& Dt_Fi) {
  platform::Ambiente& env = form.ambiente();
  const platform::db::Recordset& serv = form.Serv;
  QString oreRiferimento;
  float eccesso = 0.0F;
  Riga = form.Br;
  for (const Colonna_Nomina& c : kColonne) {
    const auto larghezza = int(QString::fromUtf8(c.titolo).size());
    QString valore;
    try {
      switch (c.codice) {
        case 0: valore = form.Dip.text(QStringLiteral("fs_dip_cod_fisc")); break;
        // The first ten characters of this parameter are the date of the last export, which
        // Scrivi_Files_Export replaces; the code for this field is in the ten after them.
        case 1: valore = form.Arrays.Parametri_Form[4].mid(10, 10); break;
        case 2: {
          QString livello = serv.text(QStringLiteral("fs_scol_liv"));
          // One call fills both this field and oreRiferimento, which later fields need.
          form.Leggi_Qualifica_inpdap(livello, valore, oreRiferimento);
          break;
        }
        case 3: valore = Data_Trattini(Dt_In); break;
        case 4: valore = Data_Trattini(Dt_Fi); break;
        case 5: {
          float orario = ore(serv, "fn_scol_ore_cont") + ore(serv, "fn_scol_ore_comp");
          const auto riferimento = float(shell::Valore_Iniziale(oreRiferimento));
          // Hours above the reference are split: 20 + 4 hours against 18 write 18 here and leave 6
          // for the excess field. At or below the reference the excess stays 0.
          if (riferimento < orario) {
            eccesso = orario - riferimento;
            orario = riferimento;
          }
          valore = testoOre(orario);
          break;
        }
        case 6: valore = oreRiferimento; break;
        case 7: valore = testoEccesso(eccesso); break;
        case 8:
        case 9: valore = QStringLiteral(" "); break;
        default:
          // Scrivi_Files_Export takes this field apart again to mark the service: "0123" and
          // "000045" give "01230045", which it reads as employee "0123" and "00" + "0045".
          // Changing the layout here means changing it there too.
          valore = serv.text(QStringLiteral("fs_scol_dip_id")) +
                   serv.text(QStringLiteral("fs_scol_prog")).right(4);
      }
    } catch (const std::exception& e) {
      // The emptied value is still formatted below, so the following fields keep their place. A
      // Null column is passed over silently; other errors are reported.
      valore.clear();
      const auto* errore = dynamic_cast<const platform::Errore*>(&e);
      if (errore == nullptr || errore->numero() != platform::codici::UsoNonValidoNull)
        detail::Mostra_Errore_Campo(env, QStringLiteral("%1").arg(c.codice, 2, 10, QLatin1Char('0')),
                                    QStringLiteral(" della Sub Prepara_Riga_Servizio_X_Export"),
                                    QStringLiteral(". L'elaboraz.ne riprende dal campo successivo:"), e);
    }
    Riga += (c.tipo == tipi::Numero ? Numero_Export(env, valore)
                                    : output::Formatta_Campo_Record(env, valore, c.tipo, larghezza)) +
            form.Br;
  }
}

// Goes through the employee's services once: filters each, builds its appointment record, stores
// it if services are wanted, then adds the absences that overlap it. The staff record is added
// once, at the first service after which something went out. A full array ends the method through
// fine(), which undoes the employee's lines.
void Export_Servizi_Assenze(QVDISTDI& form, QString& Riga) {
  platform::Ambiente& env = form.ambiente();
  // Sixteen characters of period come first, then three flags: services, absences, and whether
  // services already exported go out again.
  const QString selezione = form.Arrays.Selezioni_Stampa[Area_Export];
  const bool servizi = selezione.mid(16, 1) == QLatin1String("1");
  const bool assenze = selezione.mid(17, 1) == QLatin1String("1");
  const bool ancheEsportati = selezione.mid(18, 1) == QLatin1String("1");
  // Runs one step so that its failure does not end the loop: a Null error is silent, others are
  // shown, and the code goes on with whatever the step had filled in.
  const auto passo = [&env](const std::function<void()>& azione) {
    try {
      azione();
    } catch (const platform::Errore& e) {
      if (e.numero() != platform::codici::UsoNonValidoNull) Mostra_Errore_Export(env, kSubExportServizi, e);
    } catch (const std::exception& e) {
      Mostra_Errore_Export(env, kSubExportServizi, e);
    }
  };

  // Must be taken before the first line is added, since fine() goes back to these counts.
  const Stato_Export prima{form.Conta_Righe_Export, form.StampatoQualcosa};
  // The control lines of his exported services, printed once the employee is complete.
  QStringList controllo;
  const auto fine = [&] {
    ripristinaStatoExport(form, prima);
    Riga = QStringLiteral("Fine");
    if (form.Serv.isOpen()) form.Serv.close();
  };

  int Ok_Exportato = 0;
  int esportati = 0;
  if (!Servizi_Da_Scorrere(form)) return;
  int salta = 0;
  int senzaAssenze = 0;
  // A fresh recordset makes the isOpen() test below speak of this employee and not of the one
  // before.
  form.Asse = platform::db::Recordset();
  Leggi_Tutte_Le_Assenze(form, senzaAssenze);
  if (!form.Asse.isOpen()) senzaAssenze = 1;

  const QString esclusi = form.Arrays.Parametri_Form[2];
  for (; !form.Serv.eof(); form.Serv.moveNext()) {
    bool passaOltre = false;
    passo([&] {
      // The mark of an earlier export counts only when services are being written. In a run for
      // absences alone a marked service is still read, because its absences hang on it.
      passaOltre = servizi && !ancheEsportati && uno(form.Serv, "fs_scol_pensione");
      if (!passaOltre) passaOltre = nominaEsclusa(esclusi, form.Serv);
    });
    if (passaOltre) continue;

    QString Dt_In;
    QString Dt_Fi;
    passo([&] {
      Dt_In = detail::Data_Testo(form.Serv, QStringLiteral("fd_scol_ini"));
      Dt_Fi = form.Serv.isNull(QStringLiteral("fd_scol_end"))
                  ? form.Data_Stampa.text()
                  : detail::Data_Testo(form.Serv, QStringLiteral("fd_scol_end"));
    });
    passo([&] { Filtra_Ser_X_Export(form, Area_Export, salta, Dt_In, Dt_Fi); });
    if (salta == 1) continue;

    QString nomina;
    passo([&] { Prepara_Riga_Servizio_X_Export(form, nomina, Dt_In, Dt_Fi); });
    // With a one-character Br, 29 characters are the leading separator, the 16 and 10 characters
    // of the first two fields and a separator after each; the last 9 are the 8-character id and
    // its separator.
    const QString Testa_rec = nomina.left(29);
    const QString Coda_Rec = nomina.right(9);

    if (servizi) {
      const int massimo = Massimo_Righe(form, File_Nomine);
      if (form.Conta_Righe_Export[File_Nomine] + 1 > massimo) {
        limite(form, "nomine", massimo);
        fine();
        return;
      }
      Ok_Exportato = 1;
      Riga_Export(form, File_Nomine, ++form.Conta_Righe_Export[File_Nomine]) = nomina;
    }

    if (assenze && senzaAssenze == 0) {
      int esito = 0;
      passo([&] { Filtra_Ass_X_Export(form, Dt_In, Dt_Fi, Testa_rec, Coda_Rec, Ok_Exportato, esito); });
      // The full array has already been reported by Filtra_Ass_X_Export, so only the undoing is
      // left.
      if (esito == 2) {
        fine();
        return;
      }
    }

    Riga = form.Br;
    if (Ok_Exportato != 1) continue;
    if (++esportati == 1) {
      const int massimo = Massimo_Righe(form, File_Dipendenti);
      if (form.Conta_Righe_Export[File_Dipendenti] + 1 > massimo) {
        limite(form, "dipendenti", massimo);
        fine();
        return;
      }
      // The staff record has its own fields; the window keeps those the person ticked for its prints.
      QString& campi = form.Arrays.Campi_In_Stampa[Area_Anagrafico];
      // The step below catches standard exceptions, so the person's own choice of fields is put
      // back even when the staff record fails.
      const QString campiScelti = std::exchange(campi, kCampiAnagrafe);
      passo([&] { RigaDiStampa_da_Anagrafe(form, Riga); });
      campi = campiScelti;
      Riga_Export(form, File_Dipendenti, ++form.Conta_Righe_Export[File_Dipendenti]) = Riga;
      form.StampatoQualcosa = 1;
    }
    // Held back until the loop is over, so an employee stopped by a limit leaves nothing on the
    // control list.
    controllo << nomina;
  }
  form.Serv.close();

  for (QString riga : controllo) {
    // On a file the titles come again before each service.
    form.Primst = 0;
    passo([&] { form.Stampa_Riga(riga); });
  }
}

}  // namespace prints::staff
