// The run of the liquidation window: the name of its XML file, the checks and questions of the
// run command, the record loop and its filter.

#include "output/dispositivo.h"
#include "output/memo_letture.h"
#include "payroll/liquidations/file_xml_liquidazioni.h"
#include "payroll/liquidations/letture_liquidazioni.h"
#include "payroll/liquidations/qvstexli.h"
#include "payroll/liquidations/totali_liquidazioni.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "returns/valori_dma.h"
#include "shell/globali.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"

#include <QDate>

namespace payroll::liquidations {

namespace {

// Title of the Yes/No questions asked by the run command; the plain notices use the window's
// caption instead.
const QString kTitoloDomande = QStringLiteral("GENERA FILE LIQUIDAZIONI");

// Pads on the left with a zero: 3 becomes "03" and 12 stays "12". Callers pass a list position
// plus 1, so a list with no choice (-1) gives "00".
QString dueCifreLiquidazioni(int numero) {
  return QString::number(numero).rightJustified(2, QLatin1Char('0'));
}

// The number value of a text: its leading digits, blanks before them skipped.
int valoreNumerico(const QString& testo) {
  return int(shell::Valore_Iniziale(testo));
}

// A list with no entry chosen and a list on its blank entry both mean "no filter". The index is
// tested first, so the entry at position -1 is never asked for.
bool vuotaSelezione(const platform::ComboBox& lista) {
  return lista.listIndex() < 0 || lista.list(lista.listIndex()).isEmpty();
}

// With nothing chosen the result is an empty text, so callers can cut it or compare it without
// testing the position themselves.
QString sceltaLista(const platform::ComboBox& lista) {
  return lista.listIndex() < 0 ? QString() : lista.list(lista.listIndex());
}

}  // namespace

// In the prospect the name comes from the register's last number: with 7 registered for school S,
// year 2024 and month 3, it is BL_S_202403_008.xml. In the SPT mode it is built from the
// selections alone and needs no register. In the other mode the field is left as it is.
void QVSTEXLI::Prepara_Nome_file() {
  if (modo_ == Modo_Prospetto) {
    const QString anno = Anno_Sel.text();
    const QString mese = dueCifreLiquidazioni(Da_Mese_Sel.listIndex() + 1);
    // The numbering starts again for each school, year and month. MAX over no rows still gives one
    // row, with a null in it: the null test below leaves ultimo at 0, and the first file takes
    // 001.
    platform::db::Recordset rs = ambiente_.connessione().query(
        QStringLiteral("SELECT MAX(fi_ced_prog) AS ultimo FROM tb_sti_reg_ced WHERE fs_ced_cod_flusso = ? "
                       "AND fs_ced_cod_mec = ? AND fs_ced_anno = ? AND fs_ced_mese = ?"),
        {QStringLiteral("BL"), Stato.Cod_Mec_Istituto, anno, mese});
    qint64 ultimo = 0;
    if (!rs.eof() && !rs.value(QStringLiteral("ultimo")).isNull())
      ultimo = rs.value(QStringLiteral("ultimo")).toLongLong();
    if (ultimo >= 999) {
      // A 1000th file would take the name of file 000: nothing is proposed.
      progressivoEsaurito_ = true;
      Stato.Progressivo_Sidi = 0;
      File_XML.setText(QString());
      return;
    }
    // The flag is lowered again because the month or year may have changed since a call that found
    // 999 files; controlliSidi reads it straight after this method.
    progressivoEsaurito_ = false;
    Stato.Progressivo_Sidi = int(ultimo) + 1;
    File_XML.setText(
        QStringLiteral("BL_") + Stato.Cod_Mec_Istituto + QLatin1Char('_') + anno + mese + QLatin1Char('_') +
        QString::number(Stato.Progressivo_Sidi).rightJustified(3, QLatin1Char('0')) + QStringLiteral(".xml"));
  } else if (modo_ == Modo_Spt) {
    // Year 1995 with months 1 to 12 gives "Pre1995-01-12"; a chosen category adds "-Tn-" and three
    // characters, a chosen group "-Gr-" and four.
    QString nome = QStringLiteral("Pre") + Anno_Sel.text() + QLatin1Char('-') +
                   dueCifreLiquidazioni(Da_Mese_Sel.listIndex() + 1) + QLatin1Char('-') +
                   dueCifreLiquidazioni(A_Mese_Sel.listIndex() + 1);
    // The pieces cut from the entries, three characters here and four for the group, are the same
    // ones FiltraSelezioni compares with the summary, so the name tells which filter was applied.
    if (!vuotaSelezione(Nomina_Sel)) nome += QStringLiteral("-Tn-") + sceltaLista(Nomina_Sel).left(3);
    if (!vuotaSelezione(Gruppo_Sel)) nome += QStringLiteral("-Gr-") + sceltaLista(Gruppo_Sel).left(4);
    File_XML.setText(nome + QStringLiteral(".xml"));
  }
}

// Percorso_File_Xml joins this text to the XML folder as it stands. A blank name would give no
// file name at all, and a slash, a backslash or ".." would lead out of that folder.
bool QVSTEXLI::nomeFileAmmesso() {
  const QString nome = File_XML.text();
  if (!nome.trimmed().isEmpty() && !nome.contains(QLatin1Char('/')) && !nome.contains(QLatin1Char('\\')) &&
      !nome.contains(QStringLiteral("..")))
    return true;
  host().messageBox(QStringLiteral("Nome del file XML non ammesso: <") + nome + QLatin1Char('>'),
                    platform::mb::Exclamation, caption());
  File_XML.setFocus();
  return false;
}

// A real run builds the name afresh each time, so that its number follows the register. A
// simulation keeps the name in the field and asks for a proposal only when the field is empty.
bool QVSTEXLI::controlliSidi() {
  if (!Simulazione.isTicked() || File_XML.text().isEmpty()) Prepara_Nome_file();
  // The empty field is tested together with the flag: a simulation with a name already in the
  // field takes no register number, so a full register does not stop it.
  if (progressivoEsaurito_ && File_XML.text().isEmpty()) {
    host().messageBox(QStringLiteral("Raggiunto il numero massimo di 999 file SIDI per il mese <") +
                          dueCifreLiquidazioni(Da_Mese_Sel.listIndex() + 1) + QLatin1Char('/') +
                          Anno_Sel.text() + QStringLiteral("> della scuola <") + Stato.Cod_Mec_Istituto +
                          QStringLiteral(">. Impossibile proseguire"),
                      platform::mb::Information, caption());
    return false;
  }
  if (Stato.Cod_Mec_Istituto.isEmpty()) {
    host().messageBox(
        QStringLiteral("Codice meccanografico della scuola non trovato: impossibile generare il file SIDI"),
        platform::mb::Information, caption());
    return false;
  }
  // Only a simulation can arrive here with a name typed by hand; for a real run Prepara_Nome_file
  // has just built it.
  if (Simulazione.isTicked() && !nomeFileAmmesso()) return false;
  return true;
}

// The checks and questions come first, then the heading and the vocabulary, then the output device
// is opened and EsaminaRecord runs. A refused check returns before the device is opened, so
// nothing has to be closed on those paths.
void QVSTEXLI::Tasto_CmdOk() {
  shell::Globali& g = shell::globali(ambiente_);
  output::Stato_Dispositivo& d = output::dispositivo(ambiente_);
  const auto mostra = [this](const QString& testo) {
    host().messageBox(testo, platform::mb::Information, caption());
  };
  // Adds the closing question to the text and gives true only for Yes.
  const auto chiede = [this](const QString& testo) {
    return host().messageBox(testo + QStringLiteral(" Vuoi proseguire con il Lavoro ?"), platform::mb::YesNo,
                             kTitoloDomande) == platform::mb::Yes;
  };
  try {
    d.Tipo_Carattere_Richiesto.clear();
    setStatusText(QString());
    // Stato outlives a single press of the button, so the figures of the run before are put back
    // here, before a check can return.
    Stato.Solo_Servizio_Utile = 0;
    Stato.Solo_Scuole_Istituto = 0;
    Stato.Scritture_Variate = 0;
    // A run without a paying school takes the institute's code, never an earlier run's school.
    Stato.Cod_Mec_Liquidatore.clear();

    if (modo_ != Modo_Mod_M) {
      int fine = 0;
      returns::Verifica_Esistenza_file(ambiente_, caption(), false, returns::File_Voci_Liquidazioni,
                                       g.Path_Programma + QStringLiteral("Elementi.txt"), fine);
      if (fine == 1) {
        CmdOk.setFocus();
        return;
      }
    }
    // Both stay 0 outside the prospect. After the run their sum tells whether a recoding was asked
    // for, and so whether the number of changed entries is reported.
    int indiceOrigine = 0;
    int indiceDestinazione = 0;
    if (modo_ == Modo_Prospetto) {
      // The target month goes into the header of the SIDI file. The file name, the register row
      // and the choice of the summaries go on using Da_Mese_Sel, so the user is asked to confirm
      // when the two differ.
      if (Sposta_Su_Mese.listIndex() != Da_Mese_Sel.listIndex()) {
        if (!chiede(QStringLiteral(
                        "Attenzione le liquidazioni Selezionate verranno spostate su Sidi dal mese di<") +
                    sceltaLista(Da_Mese_Sel) + QStringLiteral("> al mese di <") +
                    sceltaLista(Sposta_Su_Mese) + QStringLiteral(">."))) {
          Sposta_Su_Mese.setFocus();
          return;
        }
      }
      // Position 0 stands for "no recoding". A list with no choice is moved there, so the tests
      // below have only 0 or a positive position to deal with.
      if (Lista_Liq_Sidi.listIndex() < 0) Lista_Liq_Sidi.setListIndex(0);
      if (Lista_Liq_FI.listIndex() < 0) Lista_Liq_FI.setListIndex(0);
      indiceOrigine = Lista_Liq_Sidi.listIndex();
      indiceDestinazione = Lista_Liq_FI.listIndex();
      // Compares two yes/no values: origin and destination must be both chosen or both left at 0.
      // Origin 2 with destination 0 gives true against false, and the run stops.
      if ((indiceOrigine > 0) != (indiceDestinazione > 0)) {
        host().beep();
        mostra(
            QStringLiteral("Occorre indicare il codice del Compenso Origine e del Compenso Destinazione."));
        Lista_Liq_Sidi.setFocus();
        return;
      }
      if (indiceOrigine > 0) {
        // The codes in the entries' first two characters tell the types apart, whatever their positions.
        if (valoreNumerico(sceltaLista(Lista_Liq_Sidi).left(2)) ==
            valoreNumerico(sceltaLista(Lista_Liq_FI).left(2))) {
          host().beep();
          mostra(QStringLiteral("Il Compenso Origine non può essere uguale a al Compenso Destinazione."));
          Lista_Liq_Sidi.setFocus();
          return;
        }
        if (!chiede(QStringLiteral("Attenzione le liquidazioni di tipo <") + sceltaLista(Lista_Liq_Sidi) +
                    QStringLiteral("> verranno riportate su Sidi come <") + sceltaLista(Lista_Liq_FI) +
                    QStringLiteral(">."))) {
          Lista_Liq_Sidi.setFocus();
          return;
        }
      }
      if (!controlliSidi()) return;
    } else if (modo_ == Modo_Spt) {
      // Simulazione is hidden and ticked here: the name follows the selections of every run.
      Prepara_Nome_file();
    }

    // A first name given alone becomes the last name too. With "BI" typed, the filter then takes
    // exactly the names that begin with BI.
    if (Cod_Fi.text().isEmpty() && !Cod_In.text().isEmpty()) Cod_Fi.setText(Cod_In.text());
    const QString da = Cod_In.text();
    const QString a = Cod_Fi.text();
    // The last name is cut to the length of the first before the comparison. "MA" to "MAR" passes,
    // since "MA" is not less than "MA"; "MAR" to "MA" is refused. With only a last name the cut
    // leaves an empty text and the test passes.
    if ((!da.isEmpty() || !a.isEmpty()) && a.left(da.size()) < da) {
      mostra(QStringLiteral("Il Cognome Finale deve essere maggiore del Cognome Iniziale"));
      Cod_In.setFocus();
      return;
    }
    // FiltraSelezioni looks at the second structure only inside the test of the first, so a second
    // one chosen alone would have no effect on the run.
    if (vuotaSelezione(Struttura_Sel) && !vuotaSelezione(Struttura_Se2)) {
      host().beep();
      mostra(QStringLiteral("Non è consentito filtrare con la seconda struttura se assente la prima"));
      Struttura_Sel.setFocus();
      return;
    }
    if (!vuotaSelezione(Struttura_Sel) && sceltaLista(Struttura_Sel) == sceltaLista(Struttura_Se2)) {
      host().beep();
      mostra(QStringLiteral("Le due strutture retributive non possono essere uguali"));
      Struttura_Sel.setFocus();
      return;
    }
    Stato.Stampato_Qualcosa = 0;

    // Printer first, then video, and file when neither button is chosen. EsaminaRecord reads this
    // type back to decide the prefix of the printed lines.
    d.Tipo_Dispositivo = dstampa(0).value()   ? output::Dispositivo_Stampante
                         : dstampa(1).value() ? output::Dispositivo_Video
                                              : output::Dispositivo_File;
    d.Separatore = Br;
    output::Stampa_Finestra finestra;
    finestra.Titolo = caption();
    finestra.Continua_Su_Nuova_Pagina = true;
    finestra.Nome_File_Proposto = output::Nome_File_Stampa_Data(
        QStringLiteral("Stampa_Liquidazioni"),
        QDate::fromString(Data_Stampa.text(), QStringLiteral("dd/MM/yyyy")), Br);

    // The heading of Modello M comes from its own module. Rows and column types are emptied first,
    // so nothing of a previous heading is left when that module is missing or fills only some of
    // them.
    if (modo_ == Modo_Mod_M) {
      Stato.Righe_Intestazione.fill(QString());
      Stato.Tipi_Colonne.clear();
      if (estensioni_.Intestazione_Mod_M) estensioni_.Intestazione_Mod_M(*this);
    } else {
      PreparaIntestazione();
    }
    // The element names of the XML files, read once for the run; a damaged vocabulary stops it
    // before anything is written.
    Stato.Vocabolario = {};
    if (modo_ != Modo_Mod_M) {
      bool letto = true;
      Stato.Vocabolario = returns::monthly::Vocabolario_Emens::Leggi_Installazione(ambiente_, &letto);
      if (!letto) {
        CmdOk.setFocus();
        return;
      }
    }
    int risposta = 0;
    // Row 5 of the heading gives the width of the print line. It is empty when the Modello M
    // heading did not fill it, and the device then gets a width of 1 instead of 0.
    const int lunghezza = std::max(int(Stato.Righe_Intestazione[5].size()), 1);
    if (output::Init_Dispositivo(ambiente_, lunghezza, risposta, finestra) == -1 || risposta == 2) return;
    output::Colonne_Dispositivo(ambiente_, Stato.Tipi_Colonne);

    {
      // The code tables and employees read in the run are kept until its end.
      output::Memo_Letture::Corsa memoDellaCorsa(ambiente_);
      Stato.npag = 0;
      Stato.Cr = 0;
      Stato.Primst = 0;
      // Errors of type platform::Errore are reported inside EsaminaRecord and do not come out of
      // it, so the closing of the device below is still reached after them.
      EsaminaRecord();
    }
    if (Stato.Stampato_Qualcosa == 0) {
      host().beep();
      mostra(QStringLiteral("Non Ci Sono Elementi che soddisfano le selezioni programmate."));
    } else if (indiceOrigine + indiceDestinazione != 0) {
      // The checks above leave either both positions at 0 or both above it, so this count is shown
      // only when a recoding was chosen.
      if (Stato.Scritture_Variate < 1)
        mostra(QStringLiteral("Non sono state trovate liquidazioni da variare"));
      else
        mostra(QStringLiteral("E' Stato variato il tipo di liquidazione a <") +
               QString::number(Stato.Scritture_Variate) + QStringLiteral("> Scritture"));
    }
    Chiudi_dispositivo();
    Stato.PrRiga = 0;
    output::Ripristina_Carattere(ambiente_);
    setStatusText(QString());
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Tasto_CmdOk"), e);
  }
}

// Salta starts at 1 and becomes 0 only after the last test, so an early return or an error leaves
// the summary out. A new filter needs only a return. The method also leaves the employee's
// Doc_Ata_Dip in Stato, which the SIDI file writes later for the same summary.
void QVSTEXLI::FiltraSelezioni(int& Salta) {
  Salta = 1;
  platform::db::Recordset& Gen = Stato.Gen;
  try {
    if (Gen.eof()) return;
    if (Gen.text(QStringLiteral("fs_rst_anno")) != Anno_Sel.text()) return;
    // The school's id must stand in the last ten characters of the entry, whatever text goes
    // before it.
    if (!vuotaSelezione(Scuola_Sel) &&
        sceltaLista(Scuola_Sel).right(10) != Gen.text(QStringLiteral("fs_rst_istl_id")))
      return;
    // The employee's name is read only when a name limit is set, which spares a read for each
    // summary in the other runs.
    const QString da = Cod_In.text();
    const QString a = Cod_Fi.text();
    if (!da.isEmpty() || !a.isEmpty()) {
      QString nome;
      Leggi_Id_Dipendente(ambiente_, Gen.text(QStringLiteral("fs_rst_dip_id")), nome, 0);
      // The name is cut to the length of each limit, so both limits work as beginnings. With "C"
      // as the last name, CARLI becomes "C" and stays in; compared whole, it would come after "C"
      // and be dropped.
      if (!da.isEmpty() && nome.left(da.size()).toUpper() < da) return;
      if (!a.isEmpty() && nome.left(a.size()).toUpper() > a) return;
    }
    if (!vuotaSelezione(Struttura_Sel)) {
      // Brings the code to four figures as in the list entries: "27" becomes "000027", whose last
      // four characters are "0027".
      const QString codice = (QStringLiteral("0000") + Gen.text(QStringLiteral("fs_rst_strl_id"))).right(4);
      // The two structures are alternatives: a summary passes when it has either code. A blank
      // second structure is never compared.
      if (sceltaLista(Struttura_Sel).left(4) != codice &&
          (vuotaSelezione(Struttura_Se2) || sceltaLista(Struttura_Se2).left(4) != codice))
        return;
    }
    if (!vuotaSelezione(Nomina_Sel) &&
        sceltaLista(Nomina_Sel).left(3) != Gen.text(QStringLiteral("fs_rst_cat")))
      return;
    if (!vuotaSelezione(Gruppo_Sel) &&
        sceltaLista(Gruppo_Sel).left(4) != Gen.text(QStringLiteral("fs_rst_cod_liq")))
      return;
    // Read as a number so that "3" and "03" are the same month. The prospect wants the one chosen
    // month; the other modes take both ends of the range, so positions 0 and 2 let months 1 to 3
    // through.
    const int mese = valoreNumerico(Gen.text(QStringLiteral("fs_rst_mese")));
    if (modo_ == Modo_Prospetto) {
      if (mese != Da_Mese_Sel.listIndex() + 1) return;
    } else if (mese < Da_Mese_Sel.listIndex() + 1 || mese > A_Mese_Sel.listIndex() + 1) {
      return;
    }
    const QString dipendente = Gen.text(QStringLiteral("fs_rst_dip_id"));
    // Read even when no employee type is chosen, because the amount blocks of the SIDI file write
    // it.
    Leggi_Id_Dipendente(ambiente_, dipendente, Stato.Doc_Ata_Dip, 2);
    if (Scelta_Tipo_Dip >= 1) {
      QString estraneo;
      Leggi_Id_Dipendente(ambiente_, dipendente, estraneo, 3);
      const bool esterno = estraneo == QLatin1String("S");
      // Choices 1 and 2 want type "D" or "A" and leave out employees marked "S"; 3 and 4 look at
      // the mark alone. A value below 1 skips the whole test.
      switch (Scelta_Tipo_Dip) {
        case 1:
          if (Stato.Doc_Ata_Dip != QLatin1String("D") || esterno) return;
          break;
        case 2:
          if (Stato.Doc_Ata_Dip != QLatin1String("A") || esterno) return;
          break;
        case 3:
          // The test is against "N" and not for "S": a mark that is neither, such as a blank one,
          // passes here and under choice 4 as well.
          if (estraneo == QLatin1String("N")) return;
          break;
        case 4:
          if (esterno) return;
          break;
        default: break;
      }
    }
    // Placed after the other tests, so the hook is asked only about summaries that would otherwise
    // be taken.
    if (modo_ == Modo_Spt && Escludi_Stipendi.isTicked() && estensioni_.Prima_Liquidazione &&
        estensioni_.Prima_Liquidazione(*this))
      return;
    Salta = 0;
  } catch (const platform::Errore& e) {
    // A missing current record is passed over in silence, other errors are shown. In both cases
    // Salta is still 1 and the summary is left out.
    if (e.numero() != platform::codici::NessunRecordCorrente)
      shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("FiltraSelezioni"), e);
  }
}

// Works in three stages: the query in the mode's order, the loop that filters and prints, then the
// closing of the last group, of the XML file and of the totals. A failed query ends the method
// before any file is opened.
void QVSTEXLI::EsaminaRecord() {
  Stato_Run_Liquidazioni& s = Stato;
  const QString prefisso =
      output::dispositivo(ambiente_).Tipo_Dispositivo == output::Dispositivo_Stampante ? Br : QString();
  // In the prospect and SPT modes this counts the summaries taken: 1 opens the XML file and
  // anything above 0 closes it at the end. In Modello M it counts the group lines.
  s.PrRiga = 0;
  s.Azzera_Figure();
  QString chiavePrecedente;
  QString mesePrecedente;
  int contatoreMesi = 0;
  const auto separatore = [this, &s](const QString& riga) {
    if (Riga_Sep.isTicked() && !riga.isEmpty()) {
      Output_Riga(s.Righe_Intestazione[5]);
      --s.Cr;
    }
  };
  // The key is handed in because the line is printed when the next group has already begun: the
  // current record no longer belongs to the group being printed.
  const auto rigaModM = [&](const QString& chiave) {
    ++s.PrRiga;
    QString riga = prefisso;
    if (!estensioni_.Riga_Mod_M) return;
    estensioni_.Riga_Mod_M(*this, chiave, riga);
    Stampa_Riga(riga);
    separatore(riga);
  };
  try {
    // Read in the mode's order, then by the whole key, so that every run prints the same.
    static const QString chiave =
        QStringLiteral("fs_rst_dip_id, fs_rst_anno, fs_rst_mese, fs_rst_istl_id, fs_rst_strl_id");
    QString ordine;
    // Modello M depends on this order: the loop closes a group at each change of year, month,
    // category or structure. If rows of one group were apart, the group would be printed in
    // several pieces.
    if (modo_ == Modo_Prospetto)
      ordine = QStringLiteral("fs_rst_strl_id, ") + chiave;
    else if (modo_ == Modo_Mod_M)
      ordine = QStringLiteral("fs_rst_anno, fs_rst_mese, fs_rst_cat, fs_rst_strl_id, ") + chiave;
    else
      ordine =
          QStringLiteral("fs_rst_anno, fs_rst_dip_id, fs_rst_mese, fs_rst_cat, fs_rst_strl_id, ") + chiave;
    // Only the typed year can pass the filter's first test, and only the chosen months its month
    // test. On SQLite a month stored as its two digits is asked for by them (between two such texts
    // the order of the texts is that of the numbers); a month stored any other way ("3", " 3") is
    // read all the same and left to the test, which takes its leading number. The table holds every
    // year and month of the payroll: a prospect of one month reads the summaries of that month, not
    // those of the whole year, whose other months the test would leave out.
    QString sql = QStringLiteral("SELECT * FROM tb_sti_rst_mas WHERE fs_rst_anno = ?");
    QVariantList valori{Anno_Sel.text()};
    const int daMese = Da_Mese_Sel.listIndex() + 1;
    const int aMese = modo_ == Modo_Prospetto ? daMese : A_Mese_Sel.listIndex() + 1;
    // With no month chosen the number is 0: the month condition is left out and FiltraSelezioni
    // decides alone. For March to May the two values added are "03" and "05", in the order of the
    // question marks.
    if (ambiente_.connessione().isSqliteEngine() && daMese >= 1 && aMese >= 1) {
      sql += QStringLiteral(
          " AND (fs_rst_mese BETWEEN ? AND ? OR fs_rst_mese NOT GLOB '[0-9][0-9]' OR "
          "length(CAST(fs_rst_mese AS BLOB)) <> 2)");
      valori << dueCifreLiquidazioni(daMese) << dueCifreLiquidazioni(aMese);
    }
    s.Gen = ambiente_.connessione().query(sql + QStringLiteral(" ORDER BY ") + ordine, valori);
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("EsaminaRecord"), e);
    return;
  }
  platform::db::Recordset& Gen = s.Gen;
  bool fine = false;
  // moveNext stands in the loop header, so each continue below still goes on to the next record.
  // Corsa_Interrotta is looked at before every record.
  for (; !fine && !Gen.eof() && !s.Corsa_Interrotta; Gen.moveNext()) {
    try {
      int salta = 0;
      FiltraSelezioni(salta);
      if (salta == 1) continue;
      const QString dipendente = Gen.text(QStringLiteral("fs_rst_dip_id"));
      QString struttura;
      QString nome;
      Leggi_Id_Strutt_Retr(ambiente_, Gen.text(QStringLiteral("fs_rst_strl_id")), struttura);
      Leggi_Id_Dipendente(ambiente_, dipendente, nome, 0);
      setStatusText(QStringLiteral("Elaborazione in corso del Dipendente ") + nome);
      const QString mese = Gen.text(QStringLiteral("fs_rst_mese"));
      bool chiedi = Pilota.isTicked();
      // In Modello M the question can be kept to some months, written as pairs of digits with
      // nothing between them. "0306" has length 4, hence two pairs: summaries of months 03 and 06
      // are asked about, the others are taken without a question.
      if (chiedi && modo_ == Modo_Mod_M && !Solo_su_Mesi.text().isEmpty()) {
        const QString mesi = Solo_su_Mesi.text();
        const int coppie = int(std::lrint(mesi.size() / 2.0));
        bool trovato = false;
        for (int k = 0; k < coppie; ++k)
          if (mesi.mid(2 * k, 2) == mese) trovato = true;
        if (!trovato) chiedi = false;
      }
      if (chiedi) {
        // Month "03" is position 2 in the list. A month outside the list gives an empty name in
        // the question.
        const int posizione = valoreNumerico(mese) - 1;
        const QString nomeMese =
            posizione >= 0 && posizione < Da_Mese_Sel.listCount() ? Da_Mese_Sel.list(posizione) : QString();
        const int risposta = host().messageBox(
            QStringLiteral("la liquidazione <") + struttura + QStringLiteral("> del Dipendente <") + nome +
                QStringLiteral("> del mese di <") + nomeMese +
                QStringLiteral("> soddisfa le selezioni impostate. ") +
                (modo_ == Modo_Prospetto ? QStringLiteral(" Vuoi includerlo nel flusso XML ?")
                                         : QStringLiteral(" Vuoi includerlo nell'elenco ?")),
            platform::mb::YesNoCancel, QStringLiteral("Estrazione Pilotata"));
        // Cancel leaves the loop but not the method: the summaries already taken still get their
        // closing lines, file and totals. No only passes to the next summary.
        if (risposta == platform::mb::Cancel) break;
        if (risposta == platform::mb::No) continue;
      }

      if (modo_ == Modo_Mod_M) {
        const QString questa = Gen.text(QStringLiteral("fs_rst_anno")) + mese +
                               Gen.text(QStringLiteral("fs_rst_cat")) +
                               Gen.text(QStringLiteral("fs_rst_strl_id"));
        // The group's line comes out at the first summary with another key. The empty key of the
        // first summary is excluded, as there is no group before it.
        if (!chiavePrecedente.isEmpty() && chiavePrecedente != questa) {
          rigaModM(chiavePrecedente);
          // Slot 1 belongs to the group and is zeroed only after its line has been made; slots 3
          // to 6 go on until the month changes.
          for (int f = 1; f <= 10; ++f) s.Progressivi_Mod_M[1][std::size_t(f)] = 0;
          // The month is part of the group key, so a new month also means a new key, and testing
          // it inside the group change misses none.
          if (!mesePrecedente.isEmpty() && mesePrecedente != mese) {
            ++contatoreMesi;
            if (estensioni_.Riga_C_Modm)
              estensioni_.Riga_C_Modm(*this, contatoreMesi,
                                      Anno_Sel.text() + QLatin1Char('-') + mesePrecedente);
            for (int slot = 3; slot <= 6; ++slot)
              for (int f = 1; f <= 10; ++f) s.Progressivi_Mod_M[std::size_t(slot)][std::size_t(f)] = 0;
          }
        }
        chiavePrecedente = questa;
        mesePrecedente = mese;
        // Comes after the group change above, so that the current summary is added to the new
        // group and not to the one just printed.
        const int slot = Slot_Mod_M(Gen.text(QStringLiteral("fs_rst_strl_id")));
        if (estensioni_.Aggiorna_Progressivi_Mod_M) estensioni_.Aggiorna_Progressivi_Mod_M(*this, slot);
        // Modello M prints no line for a single summary; the steps below are for the other two
        // modes.
        continue;
      }

      QString riga = prefisso;
      QString riga2 = prefisso;
      if (modo_ == Modo_Prospetto) {
        s.Categoria_Corrente = Gen.text(QStringLiteral("fs_rst_cat"));
        // Emptied for each summary, so one for which the hook sets nothing does not carry the type
        // of the summary before it into the file.
        s.Tipo_Liq_Sidi.clear();
        s.Des_Liq_Sidi.clear();
        if (estensioni_.Tipo_Sidi) {
          const Esito_Riga esito = estensioni_.Tipo_Sidi(*this);
          // Termina ends the loop and the closing steps still run; Scarta drops only this summary.
          if (esito == Esito_Riga::Termina) break;
          if (esito == Esito_Riga::Scarta) continue;
        }
        // Counted after the hook has accepted the summary: a discarded one cannot open the file,
        // and when all are discarded the count stays 0 and no file is closed or registered.
        ++s.PrRiga;
        if (s.PrRiga == 1 && estensioni_.File_Sidi)
          estensioni_.File_Sidi(*this, 1, dipendente, QString(), QString());
        if (!Arrays.Campi_In_Stampa[0].isEmpty()) RigaDiStampa_da_Generale(riga, riga2);
        if (!Arrays.Campi_In_Stampa[1].isEmpty() && estensioni_.Sezione_Ritenute)
          estensioni_.Sezione_Ritenute(*this, riga);
      } else {
        ++s.PrRiga;
        // The SPT file gets "APF" once, at the first summary, then "APD" and "RIT" for each
        // summary with a block due, and "END" after the loop.
        if (s.PrRiga == 1 && estensioni_.File_Spt)
          estensioni_.File_Spt(*this, QStringLiteral("APF"), dipendente);
        // Must come before the sections: amounts left from the summary before could otherwise make
        // a block due for this one.
        s.Importi_Spt.fill(0);
        if (!Arrays.Campi_In_Stampa[0].isEmpty()) RigaDiStampa_da_Generale(riga, riga2);
        if (!Arrays.Campi_In_Stampa[1].isEmpty()) {
          if (estensioni_.Sezione_Ritenute) estensioni_.Sezione_Ritenute(*this, riga);
          // Every amount is written made positive: a block is due when any of them is not 0.
          if (Blocco_Spt_Dovuto(s) && estensioni_.File_Spt) {
            estensioni_.File_Spt(*this, QStringLiteral("APD"), dipendente);
            estensioni_.File_Spt(*this, QStringLiteral("RIT"), dipendente);
          }
        }
      }
      // The print step: a detail section prints the summary's lines itself.
      if (!Arrays.Campi_In_Stampa[3].isEmpty()) {
        // Only one detail section is used, the first with a layout in the order 3, 4, 5: with both
        // 3 and 5 filled, the section of element 5 prints nothing.
        if (estensioni_.Parziali.Riga) estensioni_.Parziali.Riga(*this, riga);
      } else if (!Arrays.Campi_In_Stampa[4].isEmpty()) {
        if (estensioni_.Periodi.Riga) estensioni_.Periodi.Riga(*this, riga);
      } else if (!Arrays.Campi_In_Stampa[5].isEmpty()) {
        if (estensioni_.Tfr.Riga) estensioni_.Tfr.Riga(*this, riga);
      } else {
        Stampa_Riga(riga);
        if (St_Riga_TpCo.isTicked()) {
          // The second line covers the beginning of heading row 8 and the rest of that row shows
          // after it: 10 characters of riga2 are followed by row 8 from its eleventh on.
          QString tipo = riga2 + s.Righe_Intestazione[8].mid(riga2.size());
          Stampa_Riga(tipo);
        }
      }
      separatore(riga);
    } catch (const platform::Errore& e) {
      // No current record means there is nothing more to read, so the loop ends. After any other
      // platform error the message is shown and the run goes on with the next summary.
      if (e.numero() == platform::codici::NessunRecordCorrente) break;
      shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("EsaminaRecord"), e);
    }
  }
  try {
    Gen.close();
    // The last group counts when it took any pay summary, whatever its cost.
    if (modo_ == Modo_Mod_M && s.Progressivi_Mod_M[1][3] > 0) {
      // The loop prints a group only when another begins, so the last one is still waiting here.
      rigaModM(chiavePrecedente);
      bool mese = false;
      // One figure 4 other than 0 in slots 3 to 6 is enough for the last month to get its row.
      for (int slot = 3; slot <= 6; ++slot) mese = mese || s.Progressivi_Mod_M[std::size_t(slot)][4] != 0;
      if (mese) {
        ++contatoreMesi;
        if (estensioni_.Riga_C_Modm)
          estensioni_.Riga_C_Modm(*this, contatoreMesi, Anno_Sel.text() + QLatin1Char('-') + mesePrecedente);
      }
    }
    if (modo_ == Modo_Mod_M && estensioni_.Chiudi_C_Modm) estensioni_.Chiudi_C_Modm(*this);
    if (modo_ == Modo_Prospetto && s.PrRiga > 0) {
      // The close says whether the file is whole. Only a whole file of a real run is registered; a
      // simulation puts its own file in place during the close.
      const bool intero =
          !estensioni_.File_Sidi || estensioni_.File_Sidi(*this, 3, QString(), QString(), QString());
      if (intero && !Simulazione.isTicked() && estensioni_.Registra_File_Sidi)
        estensioni_.Registra_File_Sidi(*this);
    }
    if (modo_ == Modo_Spt && s.PrRiga > 0 && estensioni_.File_Spt)
      estensioni_.File_Spt(*this, QStringLiteral("END"), QString());
    // The XML files are closed above this return, so a run whose print goes to a file still
    // completes them and leaves out only the totals and the closing page.
    if (Su_File() || s.Corsa_Interrotta) return;
    if (s.PrRiga < 1) return;
    QString riga = prefisso;
    if (estensioni_.Stampa_Totali) estensioni_.Stampa_Totali(*this, riga);
    if (estensioni_.Stampa_Fine_Pagina) estensioni_.Stampa_Fine_Pagina(*this);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("EsaminaRecord"), e);
  }
}

}  // namespace payroll::liquidations
