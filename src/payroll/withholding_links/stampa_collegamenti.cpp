// The control listing "Tabella collegamenti Ritenute/conti": its heading, the line of one link and
// the pages, on the printer, the preview or a delimited text file.

#include "output/dispositivo.h"
#include "output/formatta.h"
#include "payroll/withholding_links/qvbistbi.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "shell/globali.h"
#include "shell/messaggi.h"

namespace payroll::collegamenti {

namespace {

// Indexed by the two-digit column code that the switch in valoreColonna also takes, so a title and
// its value must keep the same number. PreparaIntestazione pads or cuts each title to the width in
// force.
const char* const kTitoliColonne[] = {"Nomina   ", "Liquidaz.", "Tipo Voce",   "Voce     ",   "Prog.    ",
                                      "Percent. ", "Da Vers. ", "Tp/Co/Sot_D", "Tp/Co/Sot_A", "Creditore"};

// The error shown for a column of a link that cannot be read; the listing goes on with the next one.
QString testoErroreCampo(const QString& codice, const std::exception& e) {
  const auto* errore = dynamic_cast<const platform::Errore*>(&e);
  return QStringLiteral("Si è verificato un errore sul campo ") + codice +
         QStringLiteral(" della Sub Prepara_Riga.L'elaboraz.ne riprende dal campo successivo:") +
         shell::ACapo + shell::Str(errore ? errore->numero() : shell::Errore_Interno) + QLatin1Char('-') +
         QString::fromUtf8(e.what());
}

QString testoErroreSub(const QString& nome, const std::exception& e) {
  const auto* errore = dynamic_cast<const platform::Errore*>(&e);
  return QStringLiteral("Si è verificato un errore nella Sub") + nome +
         QStringLiteral(".L'elaboraz.ne riprende dal campo successivo:") + shell::ACapo +
         shell::Str(errore ? errore->numero() : shell::Errore_Interno) + QLatin1Char('-') +
         QString::fromUtf8(e.what());
}

// An account of three levels as printed: the levels without leading zeros, side by side; blank when
// a level holds no value.
QString contoStampato(const platform::db::Recordset& rs, const char* aggr, const char* voce,
                      const char* svoce) {
  // Levels 3, 01 and 0005 give 315. One null level blanks the whole account, so a partial account
  // is not printed.
  QString conto;
  for (const char* colonna : {aggr, voce, svoce}) {
    const QString nome = QString::fromLatin1(colonna);
    if (rs.isNull(nome)) return QString();
    conto += QString::number(rs.value(nome).toLongLong());
  }
  return conto;
}

QString valoreColonna(const platform::db::Recordset& rs, int codice) {
  switch (codice) {
    case 0: return rs.text(QStringLiteral("fs_ritcnt_tpnom"));
    case 1: return rs.text(QStringLiteral("fs_ritcnt_codliq"));
    case 2: return rs.text(QStringLiteral("fs_ritcnt_tvoc"));
    case 3: return rs.text(QStringLiteral("fs_ritcnt_codrit"));
    // A null number stays blank instead of becoming 0, which toLongLong would give.
    case 4:
      return rs.isNull(QStringLiteral("fi_ritcnt_prog"))
                 ? QString()
                 : QString::number(rs.value(QStringLiteral("fi_ritcnt_prog")).toLongLong());
    case 5: return QString();
    // Reads the opposite way to a usual flag: the text 0 prints Si, while null and any other text
    // print No.
    case 6:
      if (rs.isNull(QStringLiteral("fs_ritcnt_danliq"))) return QStringLiteral("No");
      return rs.text(QStringLiteral("fs_ritcnt_danliq")) == QLatin1String("0") ? QStringLiteral("Si")
                                                                               : QStringLiteral("No");
    case 7: return contoStampato(rs, "fi_ritcnt_aggr", "fi_ritcnt_voce", "fi_ritcnt_svoce");
    case 8: return contoStampato(rs, "fi_ritcnt_aggr_a", "fi_ritcnt_voce_a", "fi_ritcnt_svoce_a");
    case 9: return rs.text(QStringLiteral("fs_ritcnt_debcre"));
    default: return QString();
  }
}

}  // namespace

// Besides the heading, this sets the state the rows depend on: Prepara_Riga reads Lunghezze_Area_1
// and Campi_In_Stampa, so it must run before the first row. An exception is shown and goes no
// further.
void QVBISTBI::PreparaIntestazione() {
  try {
    for (QString& riga : Intestazione) riga.clear();
    const bool file = dstampa(2).value();
    if (!file) {
      QString scuola;
      if (!Scuola_Sel.text().isEmpty()) {
        Leggi_Id_Scuola_Istituto(Scuola_Sel.text().left(4), scuola);
      } else {
        const shell::Globali& g = shell::globali(ambiente_);
        scuola = g.Cod_Mec_Scuola + QStringLiteral(" - Cod.Fisc.") + g.Cod_Fis_Scuola;
      }
      output::Righe_Scuola(Intestazione, output::Lunghezza_Record_Video, scuola);
      QString titolo =
          QStringLiteral("Tabella collegamenti Ritenute/conti") + QStringLiteral(" Anno: ") + Anno(1).text();
      if (!Liquidazione(1).text().isEmpty())
        titolo += QStringLiteral(" Liquidazione = ") + Liquidazione(1).text();
      if (!Nomina(1).text().isEmpty()) titolo += QStringLiteral(" Nomina = ") + Nomina(1).text();
      Intestazione[4] = titolo;
    }
    Intestazione[5] = Br;
    Intestazione[6] = Br;
    // Zeroed first, so that a column without a pair in the width string gets width 0 and not one
    // left from an earlier listing.
    Lunghezze_Area_1.fill(0);
    // Two digits per column, placed by column code: 0912 gives width 9 to column 0 and 12 to
    // column 1. An odd last digit is ignored.
    for (qsizetype i = 0; i + 1 < Larghezze_Collegamenti.size(); i += 2)
      Lunghezze_Area_1[std::size_t(i / 2)] = Larghezze_Collegamenti.mid(i, 2).toInt();
    Campi_In_Stampa = Campi_Collegamenti;
    // These pairs are column codes in print order: 0700 puts column 7 before column 0. The width
    // is looked up by code, not by position, so the order can change without touching the widths.
    for (qsizetype i = 0; i + 1 < Campi_In_Stampa.size(); i += 2) {
      const int codice = Campi_In_Stampa.mid(i, 2).toInt();
      const int larghezza = Lunghezze_Area_1[std::size_t(codice)];
      Intestazione[5] += QString(larghezza, QLatin1Char('-')) + Br;
      // Padding by the full width before cutting gives exactly that width either way: the nine
      // characters of the Voce title become 4 at width 4 and 12 at width 12.
      Intestazione[6] += (QString::fromLatin1(kTitoliColonne[codice]) + QString(larghezza, QLatin1Char(' ')))
                             .left(larghezza) +
                         Br;
    }
    if (!file) {
      // The rule and the titles reach the page width with the separator in its last column.
      const int larghezza = std::max(int(Intestazione[5].size()), output::Lunghezza_Record_Video);
      if (Intestazione[5].size() < larghezza)
        Intestazione[5] = output::Chiudi_Riga(Intestazione[5], QLatin1Char('-'), larghezza, Br);
      if (Intestazione[6].size() < larghezza)
        Intestazione[6] = output::Chiudi_Riga(Intestazione[6], QLatin1Char(' '), larghezza, Br);
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("PreparaIntestazione"), e);
  }
}

// Descr goes both ways: the text it holds on entry is placed between the name and the Cod.Mec.
// part of the result. An id without a row is thrown and caught here, so the caller goes on with an
// empty Descr.
void QVBISTBI::Leggi_Id_Scuola_Istituto(const QString& id, QString& Descr) {
  const QString dato = Descr;
  try {
    platform::db::Recordset rs =
        ambiente_.connessione().query(QStringLiteral("SELECT * FROM tb_usr_user WHERE fs_user_id = ?"), {id});
    if (rs.eof()) throw platform::Errore(platform::codici::NessunRecordCorrente);
    Descr = rs.text(QStringLiteral("fs_user_tipo")) + QStringLiteral(" - ") +
            rs.text(QStringLiteral("fs_user_nome")) + QStringLiteral(" - ") + dato +
            QStringLiteral(" - Cod.Mec.:") + rs.text(QStringLiteral("fs_user_cod_mec"));
  } catch (const std::exception& e) {
    Descr.clear();
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Id_Scuola_Istituto"), e);
  }
}

// Mirrors the rule and title lines, a leading separator and then each column at its width with a
// separator after it, which keeps the values under their titles.
void QVBISTBI::Prepara_Riga(const platform::db::Recordset& rs, QString& riga) {
  riga = Br;
  for (qsizetype i = 0; i + 1 < Campi_In_Stampa.size(); i += 2) {
    const QString codice = Campi_In_Stampa.mid(i, 2);
    const int n = codice.toInt();
    QString valore;
    try {
      valore = valoreColonna(rs, n);
    } catch (const std::exception& e) {
      // A value that cannot be read prints blank, never as a value it does not hold.
      valore.clear();
      host().messageBox(testoErroreCampo(codice, e), platform::mb::Critical);
    }
    riga += output::FormattaStringa(ambiente_, valore, output::Tipi_FormattaStringa::Testo_Sinistra,
                                    Lunghezze_Area_1[std::size_t(n)]) +
            Br;
  }
}

// Cr counts the lines left on the page. With Cr at 1 the row takes the last line and leaves 0; the
// next row brings it to -1, so StampaIntestazione starts a page and sets Cr again, and the second
// decrement counts this row on it. For a file nothing here resets Cr, and Primst keeps the titles
// to one writing.
void QVBISTBI::Stampa_Riga(QString& riga) {
  Controlla_Lunghezza_Riga(riga);
  --Cr;
  if (Cr < 0) {
    if (!dstampa(2).value()) {
      StampaIntestazione();
      --Cr;
    } else if (Primst == 0) {
      // A file gets the column titles once, before its first link.
      Primst = 1;
      Output_Riga(Intestazione[6]);
    }
  }
  Output_Riga(riga);
}

// Pads riga in place up to the page width: 132 columns without a requested character type, 80 with
// one. Longer rows and rows for a file pass unchanged.
void QVBISTBI::Controlla_Lunghezza_Riga(QString& riga) {
  try {
    const int larghezza = output::dispositivo(ambiente_).Tipo_Carattere_Richiesto.isEmpty() ? 132 : 80;
    if (!dstampa(2).value() && riga.size() < larghezza)
      riga = output::Chiudi_Riga(riga, QLatin1Char(' '), larghezza, Br);
  } catch (const std::exception& e) {
    host().messageBox(testoErroreSub(QStringLiteral("Controlla_Lunghezza_Riga"), e), platform::mb::Critical);
  }
}

void QVBISTBI::Output_Riga(const QString& riga) {
  try {
    output::Scrive_Riga_Dispositivo(ambiente_, Br, riga);
  } catch (const std::exception& e) {
    host().messageBox(testoErroreSub(QStringLiteral(" Output_Riga"), e), platform::mb::Critical);
  }
}

void QVBISTBI::StampaIntestazione() {
  try {
    ++npag;
    output::Numera_Foglio(Intestazione[2], npag);
    Cr = output::Inizia_Pagina(ambiente_, Intestazione, Primst, Br);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("StampaIntestazione"), e);
  }
}

}  // namespace payroll::collegamenti
