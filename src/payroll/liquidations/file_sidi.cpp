// The SIDI liquidations file (flow "BL") of mode "X" and its row in VOVED's register of files sent.

#include "output/riprova_disco.h"
#include "payroll/liquidations/file_xml_liquidazioni.h"
#include "payroll/liquidations/letture_liquidazioni.h"
#include "payroll/liquidations/qvstexli.h"
#include "payroll/liquidations/trascodifica_sidi.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/transaction_scope.h"
#include "platform/errors/errore.h"
#include "platform/text/textfile.h"
#include "returns/monthly/elementi_xml.h"
#include "shell/messaggi.h"
#include "shell/parametri.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace payroll::liquidations {

namespace {

const QString kFlussoSidi = QStringLiteral("BL");

// Takes the list position, not the month: position 2 gives "03".
QString meseDueCifreSidi(int indice) {
  return QString::number(indice + 1).rightJustified(2, QLatin1Char('0'));
}

// The ampersand must be replaced first. Done last, it would also change the ampersands of the
// other two replacements, turning "&lt;" into "&amp;lt;". A text with none of the three signs is
// given back unchanged.
QString valoreXmlSicuro(const QString& valore) {
  if (!valore.contains(QLatin1Char('&')) && !valore.contains(QLatin1Char('<')) &&
      !valore.contains(QLatin1Char('>')))
    return valore;
  QString v = valore;
  v.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
  v.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
  v.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
  return v;
}

// The file's lines are gathered over many calls, so the object is made at the first one and kept
// in the run state, where Registra_File_Sidi_Liquidazioni finds it again.
File_Xml_Liquidazioni& fileSidiDellaCorsa(QVSTEXLI& finestra) {
  auto& file = finestra.Stato.File_Xml_Corsa;
  if (!file) file = std::make_shared<File_Xml_Liquidazioni>();
  return *file;
}

// The name of the SIDI file of a progressive.
QString nomeFileSidi(QVSTEXLI& f, int progressivo) {
  // Must give the same pattern as Prepara_Nome_file, since it replaces the name proposed there
  // when the number changes: progressive 8 ends in "_008.xml".
  return QStringLiteral("BL_") + f.Stato.Cod_Mec_Istituto + QLatin1Char('_') + f.Anno_Sel.text() +
         meseDueCifreSidi(f.Da_Mese_Sel.listIndex()) + QLatin1Char('_') +
         QString::number(progressivo).rightJustified(3, QLatin1Char('0')) + QStringLiteral(".xml");
}

}  // namespace

// Tp_El chooses the form: 0 the opening tag, 1 the whole element with its value, 2 the closing
// tag; another number leaves only the indent. A code that the vocabulary does not have leaves
// Riga_El empty.
void Crea_Riga_XML(const QVSTEXLI& finestra, const QString& Cod_El, int Tp_El, int Ind_El,
                   const QString& Val_El, QString& Riga_El) {
  Riga_El.clear();
  const int sezione = finestra.Modo_Esecuzione() == Modo_Prospetto ? returns::monthly::Tabella_Liquidazioni
                                                                   : returns::monthly::Tabella_Pre1996;
  // The name found in place: a numbered code by its number, without a copy of the name.
  const QString* trovato = finestra.Stato.Vocabolario.Nome_Trovato(sezione, Cod_El);
  if (trovato == nullptr) return;
  const QString& nome = *trovato;
  // The indent is the level times this unit: level 3 is 6 blanks in the SIDI file and 24 in the
  // SPT one. A negative level counts as 0.
  const int unita = finestra.Modo_Esecuzione() == Modo_Spt ? 8 : 2;
  const int rientro = std::max(Ind_El, 0) * unita;
  // Written in place: the file has a line for every element of every amount.
  const QString valore = Tp_El == 1 ? valoreXmlSicuro(Val_El) : QString();
  // Room for the longest form, an element with its value: the name twice, the value, and the five
  // signs of "<", ">", "</" and ">".
  Riga_El.reserve(rientro + 2 * nome.size() + valore.size() + 5);
  Riga_El.fill(QLatin1Char(' '), rientro);
  switch (Tp_El) {
    case 0: Riga_El.append(QLatin1Char('<')).append(nome).append(QLatin1Char('>')); break;
    case 1:
      Riga_El.append(QLatin1Char('<')).append(nome).append(QLatin1Char('>')).append(valore);
      Riga_El.append(QLatin1String("</")).append(nome).append(QLatin1Char('>'));
      break;
    case 2: Riga_El.append(QLatin1String("</")).append(nome).append(QLatin1Char('>')); break;
    default: break;
  }
}

// The sign is dropped and the amount is given in hundredths without a decimal point: -12.5 becomes
// "1250". An amount that rounds to no hundredths, such as 0.004, gives an empty text, which tells
// File_Sidi_Liquidazioni to write no block.
QString Importo_Xml_Sidi(const QString& importo) {
  // An unreadable text is 0, which the file leaves out as it does a zero amount.
  const double centesimi = std::round(std::abs(Numero_Importo_Sidi(importo)) * 100.0);
  if (centesimi == 0) return {};
  // Hundredths, at least three digits: 0.07 is "007", 0.5 "050".
  return QString::number(centesimi, 'f', 0).rightJustified(3, QLatin1Char('0'));
}

// Gives the final path in the XML folder under the one set in Parametri_Form[4].
// Scrivi_Temporaneo_Xml creates that same folder, so the two must agree.
QString Percorso_File_Xml(const QVSTEXLI& finestra, const QString& nome) {
  return shell::Cartella_Nativa(finestra.ambiente(), finestra.Arrays.Parametri_Form[4]) +
         QStringLiteral("XML/") + nome;
}

// The lines stay in memory until this point, so each attempt can make the folder and write the
// file again from the first line. The second function clears the temporary file away.
bool Scrivi_Temporaneo_Xml(QVSTEXLI& finestra, const File_Xml_Liquidazioni& file) {
  const QString temporaneo = file.temporaneo();
  const QString radice = shell::Cartella_Nativa(finestra.ambiente(), finestra.Arrays.Parametri_Form[4]);
  return output::Scrivi_Con_Riprova(
      finestra.host(), finestra.caption(), output::Testi_Disco{}, {temporaneo},
      [&] {
        QDir().mkpath(radice + QStringLiteral("XML"));
        platform::text::TextFileWriter scrittore(temporaneo, platform::text::TextFileWriter::Mode::Create);
        for (const QString& riga : file.righe) scrittore.writeLine(riga);
        scrittore.close();
      },
      [&] { QFile::remove(temporaneo); });
}

// The kinds must come in the order 1, 2 as often as needed, 3. Kinds 1 and 2 only add lines in
// memory; the disk is touched at kind 3.
bool File_Sidi_Liquidazioni(QVSTEXLI& finestra, int tipo, const QString& dipendente, const QString& codice,
                            const QString& importo) {
  Stato_Run_Liquidazioni& s = finestra.Stato;
  File_Xml_Liquidazioni& file = fileSidiDellaCorsa(finestra);
  const auto riga = [&](const char* elemento, int tipoTag, int livello, const QString& valore = {}) {
    QString testo;
    Crea_Riga_XML(finestra, QString::fromLatin1(elemento), tipoTag, livello, valore, testo);
    file.righe << testo;
  };
  try {
    if (tipo == 1) {
      file.finale = Percorso_File_Xml(finestra, finestra.File_XML.text());
      // The object may still hold the lines of an earlier run of the same window.
      file.righe.clear();
      file.aperto = true;
      // The month the user moved the liquidations to, or the month being processed when none is
      // chosen there.
      const int mese = finestra.Sposta_Su_Mese.listIndex() >= 0 ? finestra.Sposta_Su_Mese.listIndex()
                                                                : finestra.Da_Mese_Sel.listIndex();
      // Elements 002 and 010 are left open here: the amount blocks go inside 010, and kind 3
      // closes both.
      riga("001", 0, 0);
      riga("002", 0, 0);
      riga("003", 0, 1);
      riga("004", 1, 2, kFlussoSidi);
      riga("005", 1, 2, QStringLiteral("SX01"));
      riga("006", 1, 2, QStringLiteral("20090201"));
      riga("007", 1, 2, finestra.Anno_Sel.text());
      riga("008", 1, 2, meseDueCifreSidi(mese));
      riga("009", 1, 2, s.Cod_Mec_Istituto);
      riga("003", 2, 1);
      riga("010", 0, 1);
      return true;
    }
    // Before kind 1 and after kind 3 the file is not open, and an amount or a second close is
    // refused.
    if (!file.aperto) return false;
    if (tipo == 2) {
      const QString valore = Importo_Xml_Sidi(importo);
      // A zero amount is no error: it gives true and leaves no block in the file.
      if (valore.isEmpty()) return true;
      QString codiceFiscale;
      Leggi_Id_Dipendente(finestra.ambiente(), dipendente, codiceFiscale, 1);
      // Besides the arguments, the block takes the type, category and school from the run state,
      // where they are those of the summary in hand. Kind 2 must therefore be called before the
      // loop moves to the next summary.
      riga("011", 0, 2);
      riga("012", 1, 3, codiceFiscale);
      riga("013", 1, 3, s.Doc_Ata_Dip);
      riga("014", 1, 3, s.Categoria_Corrente);
      riga("015", 1, 3, s.Cod_Mec_Liquidatore);
      riga("016", 1, 3, s.Tipo_Liq_Sidi);
      riga("017", 1, 3, codice);
      riga("018", 1, 3, valore);
      riga("011", 2, 2);
      return true;
    }
    if (tipo != 3) return false;
    riga("010", 2, 1);
    riga("002", 2, 0);
    file.aperto = false;
    if (!Scrivi_Temporaneo_Xml(finestra, file)) {
      // The false result keeps EsaminaRecord from registering the file, and the flag makes it
      // leave out the totals.
      s.Corsa_Interrotta = true;
      return false;
    }
    // A real run stops here with the file still under its temporary name;
    // Registra_File_Sidi_Liquidazioni gives it the final one together with the register row.
    if (!finestra.Simulazione.isTicked()) return true;
    // Without the register the file is put in place at once, with no message.
    const QString temporaneo = file.temporaneo();
    if (!output::Scrivi_Con_Riprova(finestra.host(), finestra.caption(), output::Testi_Disco{}, {temporaneo},
                                    [&] { output::Sostituisci_File(temporaneo, file.finale); })) {
      s.Corsa_Interrotta = true;
      return false;
    }
    return true;
  } catch (const std::exception& e) {
    finestra.host().beep();
    shell::Mostra_Errore_Sub(finestra.ambiente(), QStringLiteral("Scrivi_Files_XML"), e);
    if (tipo == 3) {
      // An error in the close leaves no temporary file behind, and false keeps the file out of the
      // register.
      QFile::remove(file.temporaneo());
      return false;
    }
    return true;
  }
}

// Number, register row and file go together in one transaction: the number is read again, the row
// inserted, the file put in place, and the commit comes last.
void Registra_File_Sidi_Liquidazioni(QVSTEXLI& finestra) {
  Stato_Run_Liquidazioni& s = finestra.Stato;
  if (!s.File_Xml_Corsa) return;
  File_Xml_Liquidazioni& file = *s.File_Xml_Corsa;
  platform::Ambiente& ambiente = finestra.ambiente();
  platform::db::Connessione& connessione = ambiente.connessione();
  const QString temporaneo = file.temporaneo();
  const QString anno = finestra.Anno_Sel.text();
  const QString mese = meseDueCifreSidi(finestra.Da_Mese_Sel.listIndex());
  QString finale = file.finale;
  bool aPosto = false;
  try {
    platform::db::TransactionScope transazione(connessione);
    // Another workstation may have registered the proposed number meanwhile: the file takes the next.
    platform::db::Recordset rs = connessione.query(
        QStringLiteral("SELECT MAX(fi_ced_prog) AS ultimo FROM tb_sti_reg_ced WHERE fs_ced_cod_flusso = ? "
                       "AND fs_ced_cod_mec = ? AND fs_ced_anno = ? AND fs_ced_mese = ?"),
        {kFlussoSidi, s.Cod_Mec_Istituto, anno, mese});
    qint64 ultimo = 0;
    if (!rs.eof() && !rs.value(QStringLiteral("ultimo")).isNull())
      ultimo = rs.value(QStringLiteral("ultimo")).toLongLong();
    rs.close();
    // If 8 was proposed and the register still ends at 7, the number stays 8. If it has reached 8
    // meanwhile, the file becomes 9, and the name in the window and the final path change with it.
    // At 999 the temporary file is removed and nothing is registered.
    if (ultimo >= s.Progressivo_Sidi) {
      if (ultimo >= 999) {
        QFile::remove(temporaneo);
        finestra.host().messageBox(
            QStringLiteral("Raggiunto il numero massimo di 999 file SIDI per il mese <") + mese +
                QLatin1Char('/') + anno + QStringLiteral("> della scuola <") + s.Cod_Mec_Istituto +
                QStringLiteral(">. Impossibile proseguire"),
            platform::mb::Information, finestra.caption());
        return;
      }
      s.Progressivo_Sidi = int(ultimo) + 1;
      finestra.File_XML.setText(nomeFileSidi(finestra, s.Progressivo_Sidi));
      finale = Percorso_File_Xml(finestra, finestra.File_XML.text());
    }
    const QString nome = finestra.File_XML.text();
    const QDate data = QDate::fromString(finestra.Data_Stampa.text(), QStringLiteral("dd/MM/yyyy"));
    // The name is recorded without its last four characters, the ".xml" that both name builders
    // put there. The date goes from day/month/year to year-month-day.
    connessione.execute(
        QStringLiteral(
            "INSERT INTO tb_sti_reg_ced (fs_ced_cod_flusso, fs_ced_cod_mec, fs_ced_anno, fs_ced_mese, "
            "fi_ced_prog, fs_ced_nom_file, fd_ced_data_prod) VALUES (?, ?, ?, ?, ?, ?, ?)"),
        {kFlussoSidi, s.Cod_Mec_Istituto, anno, mese, s.Progressivo_Sidi, nome.left(nome.size() - 4),
         data.isValid() ? data.toString(QStringLiteral("yyyy-MM-dd")) : QString()});
    // Done before the commit, so that a file that cannot be put in place returns here with its row
    // not committed.
    if (!output::Scrivi_Con_Riprova(finestra.host(), finestra.caption(), output::Testi_Disco{}, {temporaneo},
                                    [&] { output::Sostituisci_File(temporaneo, finale); })) {
      s.Corsa_Interrotta = true;
      return;
    }
    // From here on the file under the final name is the one of this run. If the commit then fails,
    // the handler removes it; before this point it leaves that name alone.
    aPosto = true;
    transazione.commit();
  } catch (const std::exception& e) {
    // No row, and no file under the name it would have recorded.
    QFile::remove(temporaneo);
    if (aPosto) QFile::remove(finale);
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Scrive_Ultimo_Invio_Sidi"), e);
    finestra.host().messageBox(QStringLiteral("ESPORTAZIONE NON COMPLETATA. Il file <") +
                                   QDir::toNativeSeparators(finale) + QStringLiteral("> non è stato creato"),
                               platform::mb::Exclamation, finestra.caption());
    return;
  }
  finestra.host().messageBox(QStringLiteral("ESPORTAZIONE COMPLETATA.E' stato creato il file <") +
                                 QDir::toNativeSeparators(finale) + QLatin1Char('>'),
                             platform::mb::Information, finestra.caption());
}

}  // namespace payroll::liquidations
