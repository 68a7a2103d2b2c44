// The SPT accessory-pay file of mode "P": one employee block for each liquidation with
// withholding amounts.

#include "output/riprova_disco.h"
#include "payroll/liquidations/file_xml_liquidazioni.h"
#include "payroll/liquidations/letture_liquidazioni.h"
#include "payroll/liquidations/qvstexli.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "shell/messaggi.h"

#include <QDir>
#include <QFile>

#include <cmath>

namespace payroll::liquidations {

// The sign is dropped and the text always has two decimals with a point, so -1234.5 gives
// "1234.50". A zero amount gives "0.00" rather than an empty text, so every amount element of a
// block carries a value.
QString Importo_Xml_Spt(double importo) {
  const double positivo = std::abs(importo);
  return QString::number(positivo == 0 ? 0.0 : positivo, 'f', 2);
}

// Slots 25 to 29 are written in the block but do not count here: a liquidation whose slot 29 alone
// is filled gets no block.
bool Blocco_Spt_Dovuto(const Stato_Run_Liquidazioni& s) {
  for (int k = 11; k <= 24; ++k)
    if (s.Importi_Spt[std::size_t(k)] != 0) return true;
  return false;
}

void File_Spt_Liquidazioni(QVSTEXLI& f, const QString& comando, const QString& dipendente) {
  Stato_Run_Liquidazioni& s = f.Stato;
  // The file object is made at the first command and kept in the window's state, so later commands
  // add to the same lines.
  if (!s.File_Xml_Corsa) s.File_Xml_Corsa = std::make_shared<File_Xml_Liquidazioni>();
  File_Xml_Liquidazioni& file = *s.File_Xml_Corsa;
  const auto riga = [&](const QString& codice, int tipo, int livello, const QString& valore = {}) {
    QString testo;
    Crea_Riga_XML(f, codice, tipo, livello, valore, testo);
    file.righe << testo;
  };
  try {
    if (comando == QLatin1String("APF")) {
      // Opening again drops the lines gathered before and takes the name from the window's field
      // at that moment.
      file.finale = Percorso_File_Xml(f, f.File_XML.text());
      file.righe.clear();
      file.aperto = true;
      riga(QStringLiteral("001"), 0, 0);
      riga(QStringLiteral("002"), 0, 0);
      return;
    }
    // Any command other than "APF" is ignored without a message while no file is open, also after
    // "END".
    if (!file.aperto) return;
    if (comando == QLatin1String("APD")) {
      QString codiceFiscale;
      Leggi_Id_Dipendente(f.ambiente(), dipendente, codiceFiscale, 1);
      const QString mese = s.Gen.text(QStringLiteral("fs_rst_mese"));
      // Element 003 opened here is closed by "RIT", so each "APD" needs its "RIT" for the tags to
      // balance.
      riga(QStringLiteral("003"), 0, 1);
      riga(QStringLiteral("004"), 1, 2, codiceFiscale);
      riga(QStringLiteral("006"), 1, 2, QStringLiteral("999"));
      riga(QStringLiteral("007"), 1, 2, f.Anno_Sel.text());
      riga(QStringLiteral("008"), 1, 2, mese);
      riga(QStringLiteral("009"), 1, 2, f.Anno_Sel.text());
      riga(QStringLiteral("010"), 1, 2, mese);
    } else if (comando == QLatin1String("RIT")) {
      // The slot number is also the element code, padded to three digits: slot 11 goes out as
      // element "011".
      for (int k = 11; k <= 29; ++k)
        riga(QString::number(k).rightJustified(3, QLatin1Char('0')), 1, 2, Importo_Xml_Spt(s.Importi_Spt[std::size_t(k)]));
      riga(QStringLiteral("003"), 2, 1);
    } else if (comando == QLatin1String("END")) {
      riga(QStringLiteral("002"), 2, 0);
      // The file counts as closed before the disk is touched, so a failed or abandoned write
      // cannot be followed by further lines.
      file.aperto = false;
      if (!Scrivi_Temporaneo_Xml(f, file)) {
        s.Corsa_Interrotta = true;
        return;
      }
      const QString temporaneo = file.temporaneo();
      if (!output::Scrivi_Con_Riprova(f.host(), f.caption(), output::Testi_Disco{}, {temporaneo},
                                      [&] { output::Sostituisci_File(temporaneo, file.finale); })) {
        s.Corsa_Interrotta = true;
        return;
      }
      f.host().messageBox(QStringLiteral("ESPORTAZIONE COMPLETATA.E' stato creato il file <") +
                              QDir::toNativeSeparators(file.finale) + QLatin1Char('>'),
                          platform::mb::Information, f.caption());
    }
  } catch (const std::exception& e) {
    f.host().beep();
    shell::Mostra_Errore_Sub(f.ambiente(), QStringLiteral("Scrivi_Files_XML_x_PRE"), e);
    // Only "END" writes to disk, so a failure in the other commands has no temporary file to
    // remove.
    if (comando == QLatin1String("END")) QFile::remove(file.temporaneo());
  }
}

}  // namespace payroll::liquidations
