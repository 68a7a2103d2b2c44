// The two runs of the textbook window: the vouchers of a class and the import of an AIE file.

#include "output/dispositivo.h"
#include "output/memo_letture.h"
#include "output/riprova_disco.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/forms/long_work.h"
#include "platform/text/fileerror.h"
#include "shell/date.h"
#include "shell/globali.h"
#include "shell/impostazioni.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"
#include "shell/parametri.h"
#include "students/letture_codici.h"
#include "textbooks/chiavi_libri.h"
#include "textbooks/importa_aie.h"
#include "textbooks/libri_classe.h"
#include "textbooks/qvlistli.h"
#include "textbooks/sce_cla.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace textbooks {

namespace {

// The pupil's key for the name range: surname, a blank, first name, upper-cased.
QString chiaveAlunno(const platform::db::Recordset& alu) {
  // Surname "Abc" and first name "De" give "ABC DE". The bounds of the name range are compared
  // with the start of this text, so a bound can go on past the surname into the first name.
  return (alu.text(QStringLiteral("fs_alu_cogn")) + QStringLiteral(" ") +
          alu.text(QStringLiteral("fs_alu_nome")))
      .toUpper();
}

}  // namespace

// The single entry to both runs. What an earlier run may have left behind, the requested font and
// the status text, is cleared first, so that both runs start alike. The voucher run reports its
// errors under the name of this method.
void QVLISTLI::Tasto_CmdOk() {
  output::dispositivo(ambiente_).Tipo_Carattere_Richiesto.clear();
  setStatusText(QString());
  if (Opz(1).value())
    corsaImportazione();
  else
    corsaCedole();
}

// ---- The voucher run ----------------------------------------------------------------------------

void QVLISTLI::corsaCedole() {
  const auto info = [this](const QString& testo) {
    host().messageBox(testo, platform::mb::Information, caption());
  };
  const QString in = Cod_In.text();
  const QString fi = Cod_Fi.text();
  // The end is cut to the length of the start before the two are compared. From "M" to "MA"
  // passes, since "M" is not below "M"; from "MAR" to "M" is refused, since "M" sorts before
  // "MAR". Two empty bounds skip the test and mean the whole class.
  if ((!in.isEmpty() || !fi.isEmpty()) && fi.left(in.size()) < in) {
    info(QStringLiteral("Il Cognome Finale deve essere maggiore del Cognome Iniziale"));
    Cod_In.setFocus();
    return;
  }
  // A negative index means that no entry is chosen. This is tested before the text is taken apart,
  // so that a missing choice and a school without classes get different messages.
  if (Classe_Sel.listIndex() < 0) {
    host().beep();
    info(QStringLiteral("Occorre scegliere la classe. Impossibile proseguire"));
    Classe_Sel.setFocus();
    return;
  }
  const std::optional<Chiave_Classe> chiave = Chiave_Da_Voce_Classe(Classe_Sel.text());
  if (!chiave) {
    // The empty row: the school has no class in the year.
    const platform::Errore e(platform::codici::ArgomentoNonValido);
    host().messageBox(
        QStringLiteral("Per La scuola selezionata non risultano classi Inserite. Impossibile proseguire") +
            shell::ACapo + shell::Str(e.numero()) + QStringLiteral("-") + e.descrizione(),
        platform::mb::Critical);
    Classe_Sel.setFocus();
    return;
  }
  // Has to be set before the walk, because EsaminaRecord compares each pupil's class with this
  // member.
  Classe_Id = chiave->Classe_Id;
  Classe_Des = chiave->Classe_Des;

  // Gathers in one struct what decides the book table: the school, the year and the class, then
  // the ticks for the kinds of books and for prices, and the separator.
  Scelta_Libri scelta;
  scelta.Scuola = Codice_Scuola();
  scelta.Anno = Anno_Sc1.text();
  scelta.Classe_Id = Classe_Id;
  scelta.Opzionali = St_NonObbligatori.isTicked();
  scelta.In_Uso = St_InUso.isTicked();
  scelta.In_Possesso = St_InPossesso.isTicked();
  scelta.Prezzi = St_Prezzi.isTicked();
  scelta.Br = Br;
  const Tabella_Libri libri = Leggi_Tabella_Libri(ambiente_, scelta);
  // The books are read before the device is opened, so a class without books ends here with
  // nothing to close and no number used.
  if (libri.Libri.isEmpty()) {
    host().beep();
    info(QStringLiteral("Per la CLasse selezionata non esisto libri di testo. Impossibile proseguire"));
    Anno_Sc1.setFocus();
    return;
  }

  // These settings are the same for the whole run and are read from the window once; what changes
  // from pupil to pupil goes into Alunno_Cedola during the walk.
  Impostazioni_Cedola imp;
  imp.Copie = int(shell::Valore_Iniziale(N_Copie.text()));
  imp.Fogli_Distinti = St_x_Foglio.isTicked();
  imp.Interlinee_Testa = int(shell::Valore_Iniziale(N_Int_Testa.text()));
  imp.Comune_Residenza = St_Comune_Res.isTicked();
  imp.Dati_Residenza = St_Residenza.isTicked();
  imp.Comune = Comune.text();
  imp.Firme = Firme_Su_Ced.text();
  imp.Data_Stampa = DT_Stampa.text();
  imp.Anno_1 = Anno_Sc1.text();
  imp.Anno_2 = Anno_Sc2.text();
  // Skips the four characters of the code and the three of the separator, which leaves the name of
  // the school.
  imp.Scuola = Scuola_Sel.text().mid(7);
  imp.Classe_Des = Classe_Des;
  if (imp.Copie < 1) {
    host().beep();
    info(QStringLiteral("Il Numero Copie per Cedola deve essere almeno 1. Impossibile proseguire"));
    N_Copie.setFocus();
    return;
  }
  // This check can come only after the books are read, because their number is part of the height
  // of the voucher.
  if (imp.Fogli_Distinti && Righe_Testo_Cedola(imp, int(libri.Libri.size())) > Massimo_Righe_Testo_Cedola) {
    host().beep();
    info(QStringLiteral(
        "Le interlinee di testa e i libri della classe superano le 60 righe della cedola. Ridurre il "
        "N.ro interlinee di testa. Impossibile proseguire"));
    N_Int_Testa.setFocus();
    return;
  }
  // The length of Regola stands for the width of a printed line. Yes to the question means going
  // back to reduce the data, so the run ends; No goes on with the wide lines. A file has no such
  // width, so nothing is asked for it.
  if (libri.Regola.size() > output::Lunghezza_Record_Video && !dstampa(2).value()) {
    host().beep();
    if (host().messageBox(QStringLiteral("La Riga di Stampa è superiore a 132 caratteri ") +
                              QStringLiteral(". Vuoi ridurre i dati in stampa ?"),
                          platform::mb::YesNo, QStringLiteral("Attenzione!")) == platform::mb::Yes)
      return;
  }

  // The output functions share this state, so separator and device type must be in place before
  // Init_Dispositivo is called.
  output::Stato_Dispositivo& d = output::dispositivo(ambiente_);
  d.Separatore = Br;
  d.Tipo_Dispositivo = dstampa(0).value()   ? output::Dispositivo_Stampante
                       : dstampa(1).value() ? output::Dispositivo_Video
                                            : output::Dispositivo_File;
  output::Stampa_Finestra finestra{Nome_File_Cedole, caption()};
  finestra.Solo_Testo = true;
  finestra.Continua_Su_Nuova_Pagina = true;
  int risposta = 0;
  // Starts as a failure, so that an exception in Init_Dispositivo, once reported, leads to the
  // same return as a refusal.
  int esito = -1;
  try {
    esito = output::Init_Dispositivo(ambiente_, int(libri.Regola.size()), risposta, finestra);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Tasto_CmdOk"), e);
  }
  // Nothing has been numbered up to here, so the run can end without putting anything back.
  if (esito == -1 || risposta == 2) return;

  // Kept in a local, so that the steps after the walk and after the closing go by the device this
  // run was opened with.
  const int tipo = d.Tipo_Dispositivo;
  // A preview numbers its vouchers as the print would, and issues none of them.
  const QString ultimaPrima = N_Ultima_Ced.text();
  int numerate = 0;
  {
    // The work scope covers the walk and also the closing of the device; it ends with this block,
    // before the last number is restored or saved.
    const platform::WorkScope attesa(host(), caption());
    try {
      numerate = EsaminaRecord(libri, imp);
    } catch (const std::exception& e) {
      shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Tasto_CmdOk"), e);
    }
    // PrRiga is tested and not numerate: a guided print in which each pupil was turned down did
    // find pupils, and must not say that the class is empty.
    if (PrRiga == 0) {
      host().beep();
      info(QStringLiteral("Non ci sono Alunni che frequentano la classe selezionata."));
    }
    // The device is closed whatever became of the walk.
    const bool completa = output::Chiudi_Disp_Stampa(ambiente_, Br);
    // The closing message needs three things: the device closed in full, at least one pupil was
    // found, and the output was not a preview, which the person has already seen on the screen.
    if (completa && PrRiga > 0 && tipo != output::Dispositivo_Video) {
      host().beep();
      info(output::Testo_Fine_Elaborazione(ambiente_));
    }
  }
  // Restoring the box keeps a preview from using up numbers: if it held 41 and ten vouchers were
  // shown, it holds 41 again and the real print starts at 42.
  if (tipo == output::Dispositivo_Video) {
    N_Ultima_Ced.setText(ultimaPrima);
  } else if (numerate > 0) {
    // The numbers issued are kept at once: closing the window any way never issues them again.
    shell::Scrive_Ini(ambiente_, Sezione_Libri, QStringLiteral("Ultima_Ced"), N_Ultima_Ced.text(),
                      shell::File_Ini_Condiviso(ambiente_));
  }
  PrRiga = 0;
  // Restoring the font has its own handler: a failure here is reported but no longer touches the
  // vouchers or the saved number.
  try {
    output::Ripristina_Carattere(ambiente_);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Tasto_CmdOk"), e);
  }
}

// Reads the pupils in name order and applies the filters record by record, the cheap ones on the
// pupil first and the curriculum query after them. Errors are caught inside the loop, so one bad
// record is reported and the next pupil follows. The result counts numbers issued, including that
// of a pupil whose voucher failed after it was numbered.
int QVLISTLI::EsaminaRecord(const Tabella_Libri& libri, const Impostazioni_Cedola& imp) {
  // A named local, so that it lives until the walk returns; an unnamed temporary would end on this
  // line.
  output::Memo_Letture::Corsa memoDellaCorsa(ambiente_);
  platform::db::Connessione& c = ambiente_.connessione();
  PrRiga = 0;
  int numerate = 0;
  const QString scuola = Codice_Scuola();
  const bool conScuola = Scuola_Sel.listIndex() >= 0;
  const QString in = Cod_In.text();
  const QString fi = Cod_Fi.text();
  platform::db::Recordset alu =
      c.query(QStringLiteral("SELECT fs_alu_id, fs_alu_cogn, fs_alu_nome, fs_alu_sc_id, fs_alu_sex, "
                             "fd_alu_dtn, fs_alu_cn_id, fs_alu_com_id, "
                             "fs_alu_indi FROM tb_alu_alunni ORDER BY fs_alu_cogn, fs_alu_nome, fs_alu_id"));
  // The step to the next record is in the loop header, so each continue and each caught error
  // moves on as well.
  for (; !alu.eof(); alu.moveNext()) {
    try {
      // The filter: name range, school, curriculum of the year, class.
      const QString k = chiaveAlunno(alu);
      // Both bounds look only at as many characters of the key as they have themselves, and so the
      // end of the range takes in the names that begin with it.
      if (!in.isEmpty() && k.left(in.size()) < in) continue;
      if (!fi.isEmpty() && k.left(fi.size()) > fi) continue;
      // The school filters only when a list entry is chosen, and a pupil without a school in the
      // record is not excluded here; the curriculum query below still asks for the chosen school.
      if (conScuola && !alu.isNull(QStringLiteral("fs_alu_sc_id")) &&
          alu.text(QStringLiteral("fs_alu_sc_id")) != scuola)
        continue;
      Alunno_Cedola a;
      platform::db::Recordset sit = c.query(
          QStringLiteral(
              "SELECT fs_sit_as, fs_sit_flg_act, fs_sit_cla_id, fs_sit_eso_01_id, fs_sit_eso_02_id, "
              "fs_sit_eso_03_id FROM tb_alu_sit WHERE fs_sit_alu_id = ? AND fs_sit_sc_id = ? ORDER BY "
              "fs_sit_as, fs_sit_progr"),
          {alu.text(QStringLiteral("fs_alu_id")), scuola});
      while (!sit.eof() && sit.text(QStringLiteral("fs_sit_as")) != Anno_Sc1.text()) sit.moveNext();
      // The end is tested first, so the flag is never read when the year has no row. A flag of
      // zero leaves the pupil out.
      if (sit.eof() || shell::Valore_Iniziale(sit.text(QStringLiteral("fs_sit_flg_act"))) == 0) continue;
      // Only a class that is present and different excludes the pupil; a curriculum row without a
      // class passes.
      if (!sit.isNull(QStringLiteral("fs_sit_cla_id")) &&
          sit.text(QStringLiteral("fs_sit_cla_id")) != Classe_Id)
        continue;
      // The loop index starts at 0 and the columns at 1: index 0 reads fs_sit_eso_01_id and index
      // 2 reads fs_sit_eso_03_id.
      for (int e = 0; e < 3; ++e)
        a.Esoneri[std::size_t(e)] = sit.text(QStringLiteral("fs_sit_eso_0%1_id").arg(e + 1));

      // Counted before the question of the guided print, because the count tells whether the class
      // has pupils at all.
      ++PrRiga;
      const QString cognome = alu.text(QStringLiteral("fs_alu_cogn"));
      const QString nome = alu.text(QStringLiteral("fs_alu_nome"));
      if (St_Pilotata.isTicked()) {
        const int r =
            host().messageBox(QStringLiteral("L'alunno ") + cognome + QStringLiteral(" ") + nome +
                                  QStringLiteral(" soddisfa le selezioni impostate. ") +
                                  QStringLiteral(" Vuoi stampare la cedola per l'alunno in Esame ?"),
                              platform::mb::YesNoCancel, QStringLiteral("Stampa Pilotata"));
        if (r == platform::mb::No) continue;
        // The break leaves the loop over the pupils, and the numbers issued so far are still
        // returned to the caller.
        if (r == platform::mb::Cancel) break;
      }

      // The number is taken only after the filters and the question, so pupils left out cause no
      // gaps. It is read back from the box each time, which makes the box the one place where the
      // count is held.
      N_Ultima_Ced.setText(QString::number(qint64(shell::Valore_Iniziale(N_Ultima_Ced.text())) + 1));
      ++numerate;
      a.Sesso = alu.text(QStringLiteral("fs_alu_sex"));
      a.Cognome = cognome;
      a.Nome = nome;
      // Without a birth date in the record the field keeps its initial value, and no null is
      // converted.
      if (!alu.isNull(QStringLiteral("fd_alu_dtn")))
        a.Data_Nascita = shell::Data_Da_Valore(alu.value(QStringLiteral("fd_alu_dtn")));
      a.Indirizzo = alu.text(QStringLiteral("fs_alu_indi"));
      const QString residenza = alu.text(QStringLiteral("fs_alu_com_id"));
      // A blank code is not looked up, so the name of the town stays as it was initialised. The
      // same holds below for the town and province of birth.
      if (!residenza.trimmed().isEmpty())
        students::Leggi_Id_Comune(ambiente_, residenza, 1, a.Comune_Residenza);
      const QString nascita = alu.text(QStringLiteral("fs_alu_cn_id"));
      if (!nascita.trimmed().isEmpty()) {
        students::Leggi_Id_Comune(ambiente_, nascita, 1, a.Comune_Nascita);
        students::Leggi_Id_Comune(ambiente_, nascita, 2, a.Provincia_Nascita);
      }
      // Prepared after the box was raised, since its text is the number that goes on the voucher.
      Cedola ced = Prepara_Cedola(imp, a, libri, N_Ultima_Ced.text());
      // Correttivo is the number of copies moved to a second page. With 3 copies and a Correttivo
      // of 1, copies 1 and 2 are written, the page changes, copy 3 follows and the page changes
      // again. With 0, the three copies stay together and the second part is skipped.
      const int prime = imp.Copie - ced.Correttivo;
      for (int copia = 1; copia <= prime; ++copia) stampaCopia(ced, copia);
      output::Nuova_Pagina_Dispositivo(ambiente_);
      if (ced.Correttivo > 0) {
        // Goes on with the next copy number, 3 in the case of two copies on the first page; the
        // lower limit of 0 keeps the series from starting below 1.
        const int primaAltra = std::max(prime, 0) + 1;
        for (int j = 0; j < ced.Correttivo; ++j) stampaCopia(ced, primaAltra + j);
        output::Nuova_Pagina_Dispositivo(ambiente_);
      }
    } catch (const std::exception& e) {
      shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("EsaminaRecord"), e);
    }
  }
  return numerate;
}

// Writes one copy line by line. The lines are the same for each device; only the printer also gets
// font changes between them.
void QVLISTLI::stampaCopia(Cedola& cedola, int copia) {
  const bool stampante = output::dispositivo(ambiente_).Tipo_Dispositivo == output::Dispositivo_Stampante;
  // The lines are built before Punt_Libri is read in the loop below; keep this order, since the
  // voucher is handed over as a changeable object.
  const QStringList righe = Stampa_Cedola(cedola, copia);
  // Counts from 1, because Punt_Libri is compared with this number as a line position; the list
  // itself starts at 0, hence the index i - 1.
  for (int i = 1; i <= int(righe.size()); ++i) {
    if (stampante && i == 1) output::Imposta_Font_Stampante(ambiente_, QStringLiteral("n"));
    if (stampante && i == cedola.Punt_Libri) output::Imposta_Font_Stampante(ambiente_, QStringLiteral("c"));
    output::Scrive_Riga_Dispositivo(ambiente_, Br, righe[i - 1]);
  }
}

// ---- The import run -----------------------------------------------------------------------------

QString QVLISTLI::rispostaDialogo(int modo, const QStringList& voci, const QString& origine) {
  // The dialog is a local object, so its answer has to be fetched after the modal loop ends and
  // before this method returns.
  Sce_Cla dialogo(host(), modo, voci, origine);
  host().showModal(dialogo);
  return dialogo.risposta();
}

namespace {

// Shared by two cases: a file with nothing but white space, and a file whose reading gives no
// rows.
QString testoNessunaAdozione(const QString& percorso) {
  return QStringLiteral("Nessuna adozione nel file <") + QDir::toNativeSeparators(percorso) +
         QStringLiteral(">.");
}

}  // namespace

// Each refusal that is found here shows its own message, and the caller only puts the focus back
// on the file box. The bytes in contenuto are meant for use only when the result is true.
bool QVLISTLI::leggiFileAie(const QString& nome, QByteArray& contenuto) {
  const auto info = [this](const QString& testo) {
    host().messageBox(testo, platform::mb::Information, caption());
  };
  // Two forms of the same path: this one is for the messages, the next one is used to open the
  // file.
  const QString mostrato = shell::Percorso_Nativo(ambiente_, (Path_File + nome).trimmed());
  const QString percorso = shell::Cartella_Nativa(ambiente_, Path_File) + nome.trimmed();
  if (!QFileInfo(percorso).isFile()) {
    info(QStringLiteral("Non esiste l'Archivio ") + mostrato + QStringLiteral(". Impossibile proseguire"));
    return false;
  }
  output::Testi_Disco testi;
  testi.assente = QStringLiteral("Inserire il disco nell' unità A");
  bool letto = false;
  try {
    // The reading is passed as a function so that it can be tried again. A repeat opens the file
    // anew and replaces contenuto as a whole, so no part of an earlier attempt is left in it.
    const bool fatto = output::Scrivi_Con_Riprova(host(), caption(), testi, {}, [&] {
      QFile f(percorso);
      if (!f.open(QIODevice::ReadOnly)) throw platform::text::openFailure(percorso, false);
      contenuto = f.readAll();
      // readAll gives back the bytes it got even when the reading breaks off, so the error state
      // must be asked for; otherwise a file cut short would pass as complete.
      if (f.error() != QFileDevice::NoError)
        throw platform::text::fileError(platform::codici::ErroreAccessoPercorso, percorso);
      letto = true;
    });
    if (!fatto) return false;
  } catch (const std::exception&) {
    // The exception is not passed on: the flag leads to the common message below, which names the
    // file.
    letto = false;
  }
  if (!letto) {
    info(QStringLiteral("Impossibile leggere il file ") + mostrato +
         QStringLiteral(". Impossibile proseguire"));
    return false;
  }
  // A file with nothing in it is no missing one.
  if (contenuto.trimmed().isEmpty()) {
    info(testoNessunaAdozione(percorso));
    return false;
  }
  // A file of one line holds no adoption.
  const qsizetype fine = contenuto.indexOf('\n');
  // "heading" without a line break is refused, and so is "heading" with a break as its last byte.
  // As soon as one byte follows the first break, the file goes on to the reader.
  if (fine < 0 || fine == contenuto.size() - 1) {
    info(QStringLiteral("Non esiste l'archivio ") + mostrato + QStringLiteral(". Impossibile proseguire"));
    return false;
  }
  return true;
}

// Goes in fixed steps: confirm, read the bytes, gather the school's codes, subjects and classes,
// split the file into rows, match the rows with the person's help, and write. The database is
// written only in the last step, so a stop in an earlier one needs nothing undone.
void QVLISTLI::corsaImportazione() {
  const auto info = [this](const QString& testo) {
    host().messageBox(testo, platform::mb::Information, caption());
  };
  // Anything other than Yes ends the run, before the file is looked for.
  if (host().messageBox(
          QStringLiteral("La Funzione scelta consente di Importare sulla Scuola Selezionata le adozioni "
                         "AIE per l'a.s. ") +
              Anno_Sc1.text() + QStringLiteral("/") + Anno_Sc2.text() + QStringLiteral(".") + shell::ACapo +
              QStringLiteral("Prima di proseguire si consiglia di eseguire una copia del Data Base di "
                             "Voved.") +
              shell::ACapo + QStringLiteral("Prosegui ?"),
          platform::mb::YesNo, QStringLiteral("Importazione Libri da Adozioni AIE")) != platform::mb::Yes) {
    Opz(1).setFocus();
    return;
  }
  const QString nome = File_Origine.text();
  if (nome.trimmed().isEmpty()) {
    info(QStringLiteral("Occorre indicare il nome del file Origine. Impossibile proseguire"));
    File_Origine.setFocus();
    return;
  }
  QByteArray contenuto;
  if (!leggiFileAie(nome, contenuto)) {
    File_Origine.setFocus();
    return;
  }

  // Stays in force until the method returns, so it also covers the questions and dialogs of the
  // mapping.
  const platform::WorkScope attesa(host(), caption());
  platform::db::Connessione& c = ambiente_.connessione();
  const QString scuola = Codice_Scuola();
  QString ordine;
  QString meccanografico;
  try {
    platform::db::Recordset rs = c.query(
        QStringLiteral(
            "SELECT fs_user_ordine, fs_user_cod_mec, fs_user_cod_mecd FROM tb_usr_user WHERE fs_user_id = ?"),
        {scuola});
    // A school code without a row is turned into an exception, so that it is reported by the same
    // handler as a failed query.
    if (rs.eof()) throw platform::Errore(platform::codici::NessunRecordCorrente);
    ordine = rs.text(QStringLiteral("fs_user_ordine"));
    // The school's code is kept in two columns; joined, they give the text that the mapping
    // receives to compare with the code in the file.
    meccanografico = rs.text(QStringLiteral("fs_user_cod_mec")) + rs.text(QStringLiteral("fs_user_cod_mecd"));
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Id_Scuola_Istituto"), e);
  }
  QStringList materie;
  try {
    // Takes the subjects whose id begins with the school's ordine: with "E", an id such as "E01"
    // is offered and "M01" is not.
    platform::db::Recordset rs = c.query(
        QStringLiteral(
            "SELECT fs_mat_id, fs_mat_desc FROM tb_alu_mat WHERE fs_mat_id LIKE ? ORDER BY fs_mat_id"),
        {ordine + QStringLiteral("%")});
    for (; !rs.eof(); rs.moveNext()) {
      // A missing description is reported, but the subject is still added to the list, so it can
      // be chosen by its id.
      if (rs.isNull(QStringLiteral("fs_mat_desc")))
        shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Materie_Ordine_Scuola"),
                                 platform::Errore(platform::codici::UsoNonValidoNull));
      materie << rs.text(QStringLiteral("fs_mat_id")) + QStringLiteral(" - ") +
                     rs.text(QStringLiteral("fs_mat_desc"));
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Materie_Ordine_Scuola"), e);
  }
  // The member keeps its content between runs and must be emptied first. The copy ends at the
  // first empty entry, which is the row shown by a school that has no classes in the year.
  Classi_Scuola.clear();
  for (int i = 0; i < Classe_Sel.listCount() && !Classe_Sel.list(i).isEmpty(); ++i)
    Classi_Scuola << Classe_Sel.list(i);

  // The long work can be stopped while the file is read, mapped and written: nothing is kept then.
  const auto avanti = [this](qsizetype fatti, qsizetype tutti) {
    // The bar counts thousandths: a file's bytes do not fit its range.
    host().progress(tutti > 0 ? int(fatti * 1000 / tutti) : 0, 1000);
    // True means go on and false means stop. The reading, the mapping and the writing get the same
    // function, so a request to stop works alike in the three of them.
    return !platform::long_work::stopRequested(host());
  };
  // The reader's refusals and the write's error name the file by its native path.
  const QString percorso = shell::Cartella_Nativa(ambiente_, Path_File) + nome.trimmed();
  Lettura_AIE lettura = Leggi_Righe_AIE(contenuto, percorso, avanti);
  // An interrupted reading is tested before its error text and its rows, because the rows may be
  // incomplete by then.
  if (lettura.Interrotta) {
    info(QStringLiteral("Importazione abbandonata: nessun libro è stato importato."));
    return;
  }
  if (!lettura.Errore.isEmpty()) {
    info(lettura.Errore);
    File_Origine.setFocus();
    return;
  }
  // A warning about the fields does not end the run; the rows that were read are still used.
  if (!lettura.Avviso_Campi.isEmpty()) info(lettura.Avviso_Campi);
  // Headings and blank lines only: nothing to map or write, and the person is told so.
  if (lettura.Righe.isEmpty()) {
    info(testoNessunaAdozione(percorso));
    File_Origine.setFocus();
    return;
  }

  // Through these functions the mapping can ask the person and show its progress without knowing
  // the window. They hold references to this window and to the local avanti, so they must not be
  // kept after this method returns.
  Domande_AIE domande;
  domande.Prosegui_Scuola = [this](const QString& codiceFile, const QString& codiceScuola) {
    return host().messageBox(QStringLiteral("Il Codice Meccanografico della Scuola sul file AIE <") +
                                 codiceFile +
                                 QStringLiteral("> è diverso da quello della Scuola Selezionata <") +
                                 codiceScuola + QStringLiteral(">.") + shell::ACapo +
                                 QStringLiteral("Prosegui ugualmente con l'importazione ?"),
                             platform::mb::YesNo,
                             QStringLiteral("Codice Meccanografico della Scuola")) == platform::mb::Yes;
  };
  domande.Classe = [this](const QString& origine) {
    const QString risposta = rispostaDialogo(Sce_Cla::Modo_Classe, Classi_Scuola, origine);
    // Only a real choice is kept in Classe_Id; an empty answer or Risposta_Abbandono leaves the
    // class as it was. The mapping gets the answer unchanged in either case and decides what
    // follows from it.
    if (!risposta.isEmpty() && risposta != Risposta_Abbandono) Classe_Id = risposta;
    return risposta;
  };
  domande.Materia = [this](const QString& origine, const QStringList& voci) {
    return rispostaDialogo(Sce_Cla::Modo_Materia, voci, origine);
  };
  domande.Stato = [this](const QString& stato) { setStatusText(stato); };
  domande.Avanzamento = [&avanti](qsizetype fatte, qsizetype tutte) {
    // Only rows whose count is a multiple of 100 reach the bar and the test for a stop. At 250 the
    // first part is true and avanti is not called; at 300 it is, so a stop takes effect at the
    // next full hundred.
    return fatte % 100 != 0 || avanti(fatte, tutte);
  };
  // Works on the same rows that are written afterwards, so it has to finish before
  // Scrive_Righe_AIE is called.
  const Esito_Mappatura mappatura = Mappa_Righe_AIE(lettura.Righe, meccanografico, materie, domande);
  // The person has just answered No to the question about the school's code, so no further message
  // follows; the focus returns to the choice of the import.
  if (mappatura == Esito_Mappatura::Scuola_Rifiutata) {
    setStatusText(QString());
    Opz(1).setFocus();
    return;
  }
  if (mappatura == Esito_Mappatura::Abbandonata) {
    setStatusText(QString());
    info(QStringLiteral("Importazione abbandonata: nessun libro è stato importato."));
    return;
  }

  // Cleared before the writing, so that a failure does not leave the count of an earlier run
  // behind.
  PrRiga = 0;
  try {
    const Esito_Scrittura scritte = Scrive_Righe_AIE(c, scuola, Anno_Sc1.text(), lettura.Righe, avanti);
    setStatusText(QString());
    if (scritte.Interrotta) {
      info(QStringLiteral("Importazione abbandonata: nessun libro è stato importato."));
      return;
    }
    // Books that a class already has are no error: each is reported with its class, and the run
    // goes on to its final count.
    for (const QString& classe : scritte.Doppie)
      info(QStringLiteral("Il libro in esame è già presente nella classe ") + classe);
    PrRiga = scritte.Adozioni;
  } catch (const Errore_Importazione& e) {
    setStatusText(QString());
    // A clash with another user's import gets its own message, since repeating the run is the
    // answer to it. Other errors name the file, the row and the cause, so that the person can find
    // the place.
    if (e.concorrenza())
      host().messageBox(
          QStringLiteral("Un altro utente sta importando libri sulla stessa scuola. Nessun libro è stato "
                         "importato: ripetere l'importazione."),
          platform::mb::Critical, caption());
    else
      host().messageBox(QStringLiteral("Errore durante l'importazione del file ") + percorso +
                            QStringLiteral(" alla riga") + shell::Str(e.riga()) + QStringLiteral(": ") +
                            e.descrizione() + QStringLiteral(". Nessun libro è stato importato."),
                        platform::mb::Critical, caption());
    return;
  }
  // With no adoption written there is no closing message; if books were already present, the
  // messages above have said so.
  if (PrRiga >= 1) {
    host().beep();
    info(QStringLiteral("Sono stati associati alle classi n. ") + shell::Str(PrRiga) +
         QStringLiteral(" Libri di testo."));
  }
}

}  // namespace textbooks
