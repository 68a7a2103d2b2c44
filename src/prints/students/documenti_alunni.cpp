// The school documents of mode "D": the folders of an RTF run, one document per accepted student,
// the lines and printer commands of a text template, and the editing of a template.

#include "prints/students/documenti_alunni.h"

#include "documents/documento_rtf.h"
#include "documents/fusione.h"
#include "documents/nomi.h"
#include "output/dispositivo.h"
#include "output/documenti_form.h"
#include "output/input_va.h"
#include "output/par_st_doc.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "platform/paths/paths.h"
#include "platform/printer/printer.h"
#include "prints/students/codici_documento.h"
#include "prints/students/letture_documento.h"
#include "prints/students/qvalstal.h"
#include "prints/students/righe_alunni.h"
#include "prints/students/valori_anagrafe.h"
#include "shell/globali.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"
#include "shell/parametri.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace prints::students {

namespace {

const QString Nome_Esamina = QStringLiteral("Esamina_Record");

QString persona(QVALSTAL& f) {
  return f.Alu.text(QStringLiteral("fs_alu_cogn")) + QLatin1Char(' ') + f.Alu.text(QStringLiteral("fs_alu_nome"));
}

// Asks for another folder with the value dialog in mode "C"; the answer with its final "\", or ""
// when the person gave none.
QString chiediCartella(QVALSTAL& f, const QString& messaggio, const QString& attuale) {
  // The first two places of Parametri_Form carry the question and the present value to the dialog.
  // The answer comes back in place 0, over the question.
  auto& pf = f.Arrays.Parametri_Form;
  pf[0] = messaggio + shell::ACapo + QStringLiteral("Indicare un nome diverso.");
  pf[1] = attuale;
  shell::Globali& g = shell::globali(f.ambiente());
  // The dialog takes its mode from the shared globals, so "C" is set for the time it is shown and
  // "D", the mode of the document run, is put back afterwards.
  g.Modo_Esecuzione = QStringLiteral("C");
  output::Input_Va dialogo(f.ambiente(), f.Arrays);
  f.host().showModal(dialogo);
  g.Modo_Esecuzione = QStringLiteral("D");
  // The answer is copied before place 0 is emptied, so the text does not stay behind for the next
  // user of the array.
  const QString risposta = pf[0].trimmed();
  pf[0].clear();
  if (!dialogo.confermato() || risposta.isEmpty()) return QString();
  // Callers can count on exactly one added "\" when it is missing: "C:\DOC" comes back as
  // "C:\DOC\". Prepara_Documenti relies on it when it cuts the last character.
  return risposta.endsWith(QLatin1Char('\\')) ? risposta : risposta + QLatin1Char('\\');
}

// mkpath also makes the parent folders and succeeds when the folder is already there, so a second
// run into the same place passes. An empty path is refused before it is tried.
bool creaCartella(const QString& percorso) { return !percorso.isEmpty() && QDir().mkpath(percorso); }

// The pilot question asked again for the current student: true to go on with him.
bool confermaAncora(QVALSTAL& f) {
  Stato_Documento& d = f.Documento;
  const int risposta = f.host().messageBox(QStringLiteral("L'alunno ") + persona(f) +
                                               QStringLiteral(" soddisfa le selezioni impostate. ") +
                                               QStringLiteral(" Vuoi includerlo nella stampa ?"),
                                           platform::mb::YesNoCancel, QStringLiteral("Stampa Pilotata"));
  if (risposta == platform::mb::Yes) return true;
  // Not taken after all.
  --f.PrRiga;
  // Cancel ends the whole run through Fine, while No leaves out this student and lets the next one
  // be examined.
  if (risposta == platform::mb::Cancel) d.Fine = true;
  return false;
}

// The order matters: curricula are loaded before any field asks for them, both waits on open files
// come before writing, and the counters change last. Every failure also sets Fine, so
// Documento_Alunno returns at once for later students.
void documentoRtf(QVALSTAL& f, const QStringList& righe, const QString& percorsoModello) {
  Stato_Documento& d = f.Documento;
  const QString cognome = f.Alu.text(QStringLiteral("fs_alu_cogn"));
  const QString nome = f.Alu.text(QStringLiteral("fs_alu_nome"));
  // Prepara_Documenti has looked for the curriculum markers once for the run, so a template
  // without them saves this reading for each student.
  if (d.Legge_Curricoli) Leggi_Id_Curricoli(f, f.Alu.text(QStringLiteral("fs_alu_id")), d.Lista_Curricoli);
  const QString nomeDocumento = documents::Nome_Documento(cognome, nome, f.Arrays.Campi_Selezionati[0]);
  const QString cartella = Cartella_Documenti(f);
  output::Documenti_Form documenti(f.host(), f.caption());

  // A pilot run opens each document: the previous one must be closed before the next is written.
  while (f.Pilota.isTicked() && !d.Precedente.isEmpty() && documents::Documento_Aperto(cartella + d.Precedente)) {
    f.host().messageBox(QStringLiteral("Prima di procedere con la elaborazione dell'alunno ") + cognome +
                            QLatin1Char(' ') + nome + shell::ACapo +
                            QStringLiteral("occorre chiudere il documento dell'alunno precedente (") +
                            d.Precedente + QStringLiteral(")."),
                        platform::mb::Critical, f.caption());
    // The question is put at each turn of the loop, which gives the person a way out without
    // closing the document. Leaving here writes nothing and does not count as a failure.
    if (!confermaAncora(f)) return;
  }
  if (!documenti.Attendi_Chiusura(cartella + nomeDocumento,
                                  QStringLiteral("Il documento dell'alunno ") + cognome + QLatin1Char(' ') + nome +
                                      QStringLiteral(" è aperto. ") + shell::ACapo +
                                      QStringLiteral("Occorre chiuderlo per procedere con l'elaborazione."))) {
    ++d.Falliti;
    d.Fine = true;
    return;
  }

  try {
    documents::Documento_Rtf documento(cartella + nomeDocumento, percorsoModello);
    // The merge calls this for the value of a field, handing over its code, its width and the line
    // merged so far, which Prepara_Riga_Documenti receives unchanged.
    const auto valore = [&f](int codice, int larghezza, const QString& finora) {
      return Prepara_Riga_Documenti(f, codice, larghezza, finora);
    };
    const auto errore = [&f](const QString& messaggio) { f.host().messageBox(messaggio, platform::mb::Critical); };
    for (const QString& riga : righe)
      documento.scrivi_riga(documents::Toglie_Cancelletti(riga, valore, documents::Modello::Rtf, errore));
    // Closed inside the try block, so an error on closing is treated like one on writing and the
    // document is not counted in Scritti.
    documento.chiudi();
  } catch (const platform::Errore& e) {
    // A document that cannot be written is left out whole and the run ends: every later one would
    // meet the same fault.
    shell::Mostra_Errore_Sub(f.ambiente(), Nome_Esamina, e);
    ++d.Falliti;
    d.Fine = true;
    return;
  }
  ++d.Scritti;
  // Set after a successful close, so the pilot check for the next student looks for a document
  // that was really written.
  d.Precedente = nomeDocumento;
  if (f.Pilota.isTicked()) documenti.Stampa_File_Rtf(cartella, nomeDocumento, f.Editor_Rtf);
}

}  // namespace

// Path_Sc and Path_Cl end with "\", which is dropped and replaced by "/". With a native root
// "/doc/", "ABCD\" and "3_A\" give "/doc/ABCD/3_A/"; an empty part adds no level.
QString Cartella_Documenti(QVALSTAL& f) {
  QString cartella = shell::Cartella_Nativa(f.ambiente(), f.Path_File_Rtf);
  for (const QString& parte : {f.Path_Sc, f.Path_Cl}) {
    QString nome = parte;
    if (nome.endsWith(QLatin1Char('\\')) || nome.endsWith(QLatin1Char('/'))) nome.chop(1);
    if (!nome.isEmpty()) cartella += nome + QLatin1Char('/');
  }
  return cartella;
}

QString Nome_Cartella(const QString& parte) {
  // Trimmed before the replacement, so outer blanks vanish instead of turning into "_": " 3 A/B "
  // becomes "3_A_B".
  QString nome = parte.trimmed();
  for (QChar& c : nome)
    if (c == QLatin1Char(' ') || QStringLiteral("\\/:*?\"<>|").contains(c)) c = QLatin1Char('_');
  return documents::Cartella_Valida(nome) ? nome : QString();
}

// Has to run before the first RTF document, since it sets the folder parts that Cartella_Documenti
// joins and the curriculum flag that documentoRtf reads. When it cannot finish it sets Fine, and
// Documento_Alunno then does nothing.
void Prepara_Documenti(QVALSTAL& f) {
  Stato_Documento& d = f.Documento;
  const QString scuola = Nome_Cartella(f.Scuola_Sel.text().left(4));
  f.Path_Sc = scuola.isEmpty() ? QString() : scuola + QLatin1Char('\\');
  const QString classe = f.Classe_Sel.text();
  const qsizetype piu = classe.indexOf(QLatin1Char('+'));
  // The name is what stands before the "+", less the one character next to it: in "3A +" the sign
  // is at index 3, so left(2) gives "3A". Without a "+", or with one at index 0 or 1, there is no
  // class name and the class level is left out.
  const QString nomeClasse = piu >= 2 ? classe.left(piu - 1) : QString();
  f.Path_Cl = nomeClasse.trimmed().isEmpty() ? QString() : Nome_Cartella(nomeClasse);
  if (!f.Path_Cl.isEmpty()) f.Path_Cl += QLatin1Char('\\');
  // Tells apart no class at all, which is accepted, from a class whose name cannot be a folder,
  // which must be asked for. Both leave Path_Cl empty, so the path alone would not show the
  // difference.
  bool classeValida = nomeClasse.trimmed().isEmpty() || !f.Path_Cl.isEmpty();

  // The root and the school folder; a root that cannot be made is asked again.
  for (;;) {
    // Worked out again at each turn, because the answer below changes Path_File_Rtf.
    const QString radice = shell::Cartella_Nativa(f.ambiente(), f.Path_File_Rtf);
    if (creaCartella(radice) && creaCartella(radice + scuola)) break;
    const QString altra = chiediCartella(
        f,
        QStringLiteral("Il percorso di destinazione dei file, indicato in Parametri non è accettato come nome di "
                       "una cartella valida."),
        f.Path_File_Rtf);
    if (altra.isEmpty()) {
      d.Fine = true;
      return;
    }
    f.Path_File_Rtf = altra;
  }
  // The class folder; a class whose name is no folder is asked again.
  for (;;) {
    // classeValida is tested first, so an unusable class name does not silently send the documents
    // to the school's folder.
    if (classeValida && creaCartella(Cartella_Documenti(f))) break;
    QString altra = chiediCartella(
        f, QStringLiteral("Il nome della classe non è accettato come nome di una cartella valida."), f.Path_Cl);
    if (altra.isEmpty()) {
      d.Fine = true;
      return;
    }
    // Takes off the "\" that chiediCartella has made sure of; left in, Nome_Cartella would turn
    // "3B\" into "3B_".
    altra.chop(1);
    const QString nome = Nome_Cartella(altra);
    classeValida = !nome.isEmpty();
    // After an unusable answer this holds just "\", but classeValida is false, so the loop asks
    // again before the path is used.
    f.Path_Cl = nome + QLatin1Char('\\');
  }
  const std::optional<QStringList> testo =
      output::Documenti_Form(f.host(), f.caption())
          .Leggi_Modello(platform::paths::findCaseInsensitive(
              shell::Cartella_Nativa(f.ambiente(), f.Path_Testi) + f.Arrays.Campi_Selezionati[0]));
  // The text is read here for its markers alone; Documento_Alunno reads the template again for
  // each student.
  if (testo)
    d.Legge_Curricoli = documents::Ricerca_Car_Spec(*testo, {QStringLiteral("&02"), QStringLiteral("~")});
  else
    d.Fine = true;
}

// Gathers the student's records, then merges the template by one of two ways: Rtf equal to 1 gives
// a file of his own, anything else sends the lines to the run's device. Once the records are open,
// the failures handled here still pass through the closing loop at the end.
void Documento_Alunno(QVALSTAL& f) {
  Stato_Documento& d = f.Documento;
  if (d.Fine) return;
  platform::Ambiente& ambiente = f.ambiente();
  const QString id = f.Alu.text(QStringLiteral("fs_alu_id"));
  d.Nuovo_Alunno();
  // Emptied for each student, so a relative he lacks does not keep the id found for the previous
  // one.
  f.Id_Familiari.fill(QString());
  {
    Contesto_Alunno c = f.contesto();
    Leggi_Id_Familiari(c, id, f.Id_Familiari);
  }
  if (f.Solo_Materie_Con_Debito.isTicked()) {
    platform::db::Recordset debiti = ambiente.connessione().query(
        QStringLiteral("SELECT fs_sit_pstd_id FROM tb_alu_sit WHERE fs_sit_alu_id = ? AND fs_sit_as = ?"),
        {id, f.Anno_Deb1.text()});
    // The first row found for the year gives the plan; no row gives an empty one.
    d.Piano_St = debiti.eof() ? QString() : debiti.text(QStringLiteral("fs_sit_pstd_id"));
  }
  Apri_Situazione_Alunno(f);
  // Kept in the window, not in a local variable, so it stays open while the lines are merged; the
  // end of the function closes it.
  f.Isc = ambiente.connessione().query(
      QStringLiteral("SELECT * FROM tb_alu_iscr WHERE fs_iscr_alu_id = ? AND fs_iscr_as = ?"), {id, f.Anno_Sc1.text()});

  const QString percorsoModello = platform::paths::findCaseInsensitive(
      shell::Cartella_Nativa(ambiente, f.Path_Testi) + f.Arrays.Campi_Selezionati[0]);
  QStringList righe;
  // A template that cannot be read is refused by name: the next student would meet the same fault.
  if (std::optional<QStringList> letto =
          output::Documenti_Form(f.host(), f.caption()).Leggi_Modello(percorsoModello)) {
    righe = std::move(*letto);
  } else {
    ++d.Falliti;
    d.Fine = true;
  }
  if (!d.Fine) {
    if (f.Rtf == 1) {
      documentoRtf(f, righe, percorsoModello);
    } else {
      // Works on a copy of each line, because Tratta_Riga_Documento writes the merged or
      // capitalised text back into its argument.
      for (QString riga : righe) Tratta_Riga_Documento(f, riga);
      ++d.Scritti;
    }
  }
  for (platform::db::Recordset* rs : {&f.Sit, &f.Isc})
    if (rs->isOpen()) rs->close();
}

// The tests go in order: "*" drops the line, "\" makes it a command, a numbered "&" makes it a
// marker, and what remains is text to merge. An exception is shown for this line and goes no
// further, so the caller passes on to the next one.
void Tratta_Riga_Documento(QVALSTAL& f, QString& riga) {
  try {
    if (riga.startsWith(QLatin1Char('*'))) return;
    if (riga.startsWith(QLatin1Char('\\'))) {
      Comandi_X_Stampante(f, riga);
      return;
    }
    const qsizetype e = riga.indexOf(QLatin1Char('&'));
    // The two characters after the first "&" decide: "&02" gives 2, while an "&" followed by
    // letters gives 0 and the line is printed as text. Any positive number uses up the line, even
    // one with no action below.
    const int segno = e < 0 ? 0 : int(shell::Valore_Iniziale(riga.mid(e + 1, 2)));
    if (segno > 0) {
      // The pause for a new sheet makes sense on the printer alone; on other devices the marker is
      // passed over and the sheet is not counted.
      if (segno == 1 && f.dstampa(0).value()) {
        ++f.Documento.N_Fogli;
        f.host().messageBox(QStringLiteral("Alunno in Esame:") + persona(f) + shell::ACapo +
                                QStringLiteral("INSERIRE IL") + shell::Str(f.Documento.N_Fogli) +
                                QStringLiteral("° FOGLIO E CONFERMARE LA STAMPA CON <OK>"),
                            platform::mb::Information, f.caption());
      } else if (segno == 2) {
        Leggi_Id_Curricoli(f, f.Alu.text(QStringLiteral("fs_alu_id")), f.Documento.Lista_Curricoli);
      }
      return;
    }
    const auto valore = [&f](int codice, int larghezza, const QString& finora) {
      return Prepara_Riga_Documenti(f, codice, larghezza, finora);
    };
    const auto errore = [&f](const QString& messaggio) { f.host().messageBox(messaggio, platform::mb::Critical); };
    riga = documents::Toglie_Cancelletti(riga, valore, documents::Modello::Testo, errore);
    f.Output_Riga(riga);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(f.ambiente(), QStringLiteral("Tratta_Riga_Documento"), e);
  }
}

void Comandi_X_Stampante(QVALSTAL& f, QString& riga) {
  riga = riga.toUpper();
  // Three characters follow the "\": one letter and a two-digit number, as in "\I03", two letters
  // and a switch, as in "\FB1", or three digits.
  const QString comando = riga.mid(1, 3);
  // Rounds to a whole number, with halves going to the even neighbour in the default rounding mode
  // (2.5 gives 2), and raises error 6 outside the 16-bit range.
  const auto numero = [](const QString& testo) {
    const double n = std::nearbyint(shell::Valore_Iniziale(testo));
    if (n > 32767 || n < -32768) throw platform::Errore(6);
    return int(n);
  };
  const bool stampante = f.dstampa(0).value();
  const QString primo = comando.left(1);
  // Read from the last two characters, so "\F12" gives 12 but "\FB1" gives 0. That zero lets the
  // style commands pass the size test and reach their own branch.
  const int n = numero(comando.mid(1));
  // The blank lines go through Output_Riga, with no test for the printer, unlike the font and page
  // commands.
  if (primo == QLatin1String("I") && n > 0) {
    for (int k = 0; k < n; ++k) f.Output_Riga(QString());
    return;
  }
  if (primo == QLatin1String("T") && n > 0) {
    f.Xa = n;
    return;
  }
  if (numero(comando) > 0) {
    // The printer's own escape sequences cannot go through the page the suite draws: said once
    // per run in the program's log.
    if (stampante && !f.Documento.Escape_Segnalato) {
      f.Documento.Escape_Segnalato = true;
      qWarning("Documenti scolastici: il comando di stampante \\%s non ha effetto su questa stampante",
               qPrintable(comando));
    }
    return;
  }
  // The font commands change the printer's next lines; the device's job starts every run in the
  // run's own font.
  output::Carattere_Riga& carattere = output::dispositivo(f.ambiente()).Carattere_Righe;
  if (primo == QLatin1String("F") && n > 0) {
    if (stampante) carattere.Punti = n;
    return;
  }
  const QString due = comando.left(2);
  // "1" switches the style on and any other character, or none, switches it off.
  const bool acceso = comando.mid(2, 1) == QLatin1String("1");
  if (due == QLatin1String("FB") || due == QLatin1String("FI") || due == QLatin1String("FU") ||
      due == QLatin1String("FS")) {
    if (!stampante) return;
    if (due == QLatin1String("FB"))
      carattere.Grassetto = acceso;
    else
      (due == QLatin1String("FI") ? carattere.Corsivo
       : due == QLatin1String("FU") ? carattere.Sottolineato
                                    : carattere.Barrato) = acceso;
    return;
  }
  if (primo == QLatin1String("P")) {
    if (!stampante) return;
    // A missing or zero number counts as 1, which also keeps the remainder below from dividing by
    // zero. With "\P02" a new page starts when PrRiga is even, with "\P" each time.
    const int ogni = std::max(1, n);
    if (f.PrRiga % ogni == 0) output::Nuova_Pagina_Dispositivo(f.ambiente());
    return;
  }
  if (comando == QLatin1String("SPE")) {
    if (stampante) output::Fine_Lavoro_Dispositivo(f.ambiente());
    return;
  }
  if (due == QLatin1String("SM")) {
    if (stampante) f.host().printer().setScaleMode(int(shell::Valore_Iniziale(comando.mid(2, 1))));
    return;
  }
}

// The template is opened in another program, so the flow depends on two waits: the settings dialog
// when opening fails, and the final message.
void Cmd_Edit(QVALSTAL& f) {
  const QString nome = f.Nome_Testo.text().trimmed();
  if (!output::Documenti_Form(f.host(), f.caption()).Nome_Modello_Da_Variare(nome)) {
    f.Nome_Testo.setFocus();
    return;
  }
  const bool rtf = nome.right(4).toUpper() == QLatin1String(".RTF");
  // Starts as false, so an error thrown while opening leads to the settings dialog just as a plain
  // refusal does.
  bool aperto = false;
  try {
    output::Documenti_Form documenti(f.host(), f.caption());
    aperto = documenti.Apri_Modello(shell::Cartella_Nativa(f.ambiente(), f.Path_Testi), nome,
                                    rtf ? f.Editor_Rtf : f.Editor_Testi);
  } catch (const platform::Errore& e) {
    f.host().messageBox(QStringLiteral("Si è verificato l'errore") + shell::Str(e.numero()) +
                        QStringLiteral(" in Cmd_Edit"));
  }
  if (!aperto) {
    // The person corrects the settings; they are read again.
    shell::globali(f.ambiente()).Cod_Area = QStringLiteral("ALU");
    output::ParStDoc dialogo(f.ambiente());
    f.host().showModal(dialogo);
    // The new settings are loaded for the next attempt; this call does not try to open the
    // template again.
    f.Leggi_Par_Fl_Prg_D();
  }
  // Holds the window until the person confirms, so the list read next can include a template
  // created in the meantime.
  f.host().messageBox(QStringLiteral("Digitare Ok per proseguire."), platform::mb::Information, f.caption());
  f.Leggi_Lista_Testi();
}

}  // namespace prints::students
