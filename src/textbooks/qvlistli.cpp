// The textbook window: its load and close, the settings, the lists of schools, classes and files,
// and the entry boxes.

#include "textbooks/qvlistli.h"

#include "output/dispositivo.h"
#include "output/par_st_doc.h"
#include "output/separatore.h"
#include "output/stampante.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/paths/paths.h"
#include "shell/fine_programma.h"
#include "shell/globali.h"
#include "shell/impostazioni.h"
#include "shell/manuali.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"
#include "shell/parametri.h"
#include "shell/tasti.h"
#include "students/letture_codici.h"

#include <QDir>

namespace textbooks {

namespace {

// Gives back the text as written, not its number: "05" stays "05", while "0", which has the value
// zero, becomes the default.
QString numeroOppure(const QString& testo, const QString& predefinito) {
  return shell::Valore_Iniziale(testo) == 0 ? predefinito : testo;
}

// The second year of a school year; a year that is not four digits has none, so no class is listed.
QString annoSuccessivo(const QString& anno) {
  if (anno.size() != 4) return {};
  // The digits are checked one by one because toInt also accepts a sign: "-123" has four
  // characters and would otherwise give "-122".
  for (const QChar c : anno)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return {};
  return QString::number(anno.toInt() + 1);
}

}  // namespace

// The length limits and the handlers are set here; the values of the boxes come later, in onLoad.
QVLISTLI::QVLISTLI(platform::Ambiente& ambiente)
    : Form(ambiente.host(), QStringLiteral("QVLISTLI"), QStringLiteral("STAMPA CEDOLE LIBRARIE")),
      ambiente_(ambiente) {
  Anno_Sc1.setMaxLength(4);
  Sep_Campo.setMaxLength(3);
  N_Copie.setMaxLength(2);
  N_Ultima_Ced.setMaxLength(5);
  N_Int_Testa.setMaxLength(2);
  Firme_Su_Ced.setMaxLength(4);
  CmdOk.setDefault(true);
  collegaEventi();
}

QVLISTLI::~QVLISTLI() = default;

// Ties each control to its handler. The handlers hold `this` or references to the window's own
// controls, so they must not outlive the window.
void QVLISTLI::collegaEventi() {
  CmdOk.onClick = [this] { Tasto_CmdOk(); };
  CmdExit.onClick = [this] { tastoFine(); };
  Help.onClick = [this] { shell::Apri_Manuale(ambiente_, Programma_Libri, QString()); };
  scegli.onClick = [this] { Nome_Stampante.setCaption(output::Scegli_Stampante(ambiente_)); };
  Altre_Sel4.onClick = [this] { parametri(); };
  for (const int i : Opz.indexes()) Opz(i).onClick = [this] { Abilita_Campi(); };
  for (const int i : dstampa.indexes()) {
    // The index is captured by value: each button keeps its own number after the loop variable is
    // gone.
    dstampa(i).onClick = [this, i] { cambiaDispositivo(i); };
    dstampa(i).onGotFocus = [this] { setStatusText(QString()); };
  }
  Sep_Campo.onLostFocus = [this] {
    setStatusText(QString());
    // Without a value from Lascia_Separatore, Br keeps the separator it had.
    if (const std::optional<QString> separatore = output::Lascia_Separatore(Sep_Campo)) Br = *separatore;
  };

  // The inner lambda refers to the control itself and not to the loop's pointer, so it stays valid
  // once the loops below have ended.
  const auto seleziona = [](platform::TextBox& casella) { return [&casella] { casella.selectAll(); }; };
  for (platform::TextBox* casella :
       {&Anno_Sc1, &Cod_In, &Cod_Fi, &Comune, &DT_Stampa, &Firme_Su_Ced, &N_Int_Testa, &N_Ultima_Ced})
    casella->onGotFocus = seleziona(*casella);
  for (platform::TextBox* casella : {&Cod_In, &Cod_Fi, &Comune, &DT_Stampa})
    casella->onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 0); };
  for (platform::TextBox* casella : {&Anno_Sc1, &Firme_Su_Ced, &N_Copie, &N_Int_Testa, &N_Ultima_Ced})
    casella->onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 1); };

  Anno_Sc1.onLostFocus = [this] {
    const QString anno = Anno_Sc1.text().trimmed();
    // A text that is not a four-digit year empties Anno_Sc2, which makes Leggi_Classi_Scuola list
    // nothing. The classes are not read again here but when Scuola_Sel loses the focus.
    Anno_Sc2.setText(annoSuccessivo(anno));
    setStatusText(QString());
  };
  Cod_In.onLostFocus = [this] {
    QString testo = Cod_In.text();
    while (testo.endsWith(QLatin1Char(' '))) testo.chop(1);
    testo = testo.toUpper();
    // A code with a numeric value is filled with zeros to eight characters: "123" becomes
    // "00000123". The blanks at the end must be gone by now, or "123" with three of them would
    // become "00123" and the same three blanks. A code without such a value is only put in
    // capitals.
    if (shell::Valore_Iniziale(testo) != 0) testo = (QStringLiteral("00000000") + testo).right(8);
    Cod_In.setText(testo);
    setStatusText(QString());
  };
  Cod_Fi.onLostFocus = [this] {
    setStatusText(QString());
    QString testo = Cod_Fi.text();
    while (testo.endsWith(QLatin1Char(' '))) testo.chop(1);
    Cod_Fi.setText(testo.toUpper());
  };
  for (platform::TextBox* casella : {&Comune, &DT_Stampa, &N_Copie})
    casella->onLostFocus = [this] { setStatusText(QString()); };
  N_Int_Testa.onLostFocus = [this] { lasciaCampoNumero(N_Int_Testa, 2); };
  N_Ultima_Ced.onLostFocus = [this] { lasciaCampoNumero(N_Ultima_Ced, 4); };
  Firme_Su_Ced.onLostFocus = [this] {
    const QString firme = Firme_Su_Ced.text().trimmed();
    Firme_Su_Ced.setText(firme);
    // Each character must be a digit from 1 to 4: "135" stops at the 5 and sends the focus back to
    // the box. An empty text passes, and so does a repeated digit.
    for (const QChar ch : firme)
      if (ch < QLatin1Char('1') || ch > QLatin1Char('4')) {
        Firme_Su_Ced.setFocus();
        return;
      }
    setStatusText(QString());
  };

  St_x_Foglio.onClick = [this] { N_Int_Testa.setEnabled(St_x_Foglio.isTicked()); };
  St_Comune_Res.onClick = [this] {
    // Comune is emptied as well as disabled, so no earlier town stays behind in a box that cannot
    // be edited.
    if (St_Comune_Res.isTicked()) Comune.setText(QString());
    Comune.setEnabled(!St_Comune_Res.isTicked());
  };
  // A class picked from the list excludes year and section typed by hand: these are emptied and
  // locked, and open again when the blank entry is chosen.
  Classe_Sel.onLostFocus = [this] {
    const bool classe = !Classe_Sel.text().isEmpty();
    if (classe) {
      Anno.setText(QString());
      Sez.setText(QString());
    }
    Anno.setEnabled(!classe);
    Sez.setEnabled(!classe);
  };
  // Both the town and the class list depend on the school, so both are read again when the user
  // leaves the list.
  Scuola_Sel.onLostFocus = [this] {
    Comune_Della_Scuola();
    Classe_Sel.clear();
    Leggi_Classi_Scuola(Codice_Scuola());
  };
}

// Puts zeros in front and keeps the last `cifre` characters: with 2, "5" becomes "05", an empty
// box "00" and "123" becomes "23".
void QVLISTLI::lasciaCampoNumero(platform::TextBox& casella, int cifre) {
  casella.setText((QString(cifre, QLatin1Char('0')) + casella.text().trimmed()).right(cifre));
  setStatusText(QString());
}

// Sets the window up in two stages: settings and default values first, then the lists read from
// the database and the printer. `passo` becomes 6 at the second stage and tells
// Errore_Caricamento_Form in which of the two an error arose.
void QVLISTLI::onLoad() {
  shell::Globali& g = shell::globali(ambiente_);
  int passo = 0;
  try {
    g.Path_Programma = shell::Leggi_Path_Programma(ambiente_);
    g.Cod_Area = Area_Libri;
    g.Cod_Programma = Programma_Libri;
    shell::leggi_Parametri_Generali(ambiente_);
    try {
      leggi_Parametri_Area();
    } catch (const platform::Errore& e) {
      host().messageBox(QStringLiteral("Si è verificato l'errore") + shell::Str(e.numero()) +
                        QStringLiteral(" in leggi_Parametri_Area"));
      // Without the area's settings the window does not open: this exception passes through the
      // first handler below and on to the caller.
      throw shell::Fine_Programma();
    }

    // While this is 1, cambiaDispositivo returns at once. Choosing the first device below
    // therefore cannot change Br or Sep_Campo, which are given their starting values here.
    Caricamento_In_Corso = 1;
    dstampa(0).setValue(true);
    Opz(0).setValue(true);
    Abilita_Campi();
    St_Prezzi.setValue(1);
    Firme_Su_Ced.setText(QStringLiteral("1234"));
    Sep_Campo.setText(QStringLiteral("124"));
    Br = QStringLiteral("|");
    Sep_Campo.setEnabled(false);
    Anno_Sc2.setEnabled(false);
    Anno.setEnabled(false);
    Sez.setEnabled(false);
    Anno_Sc1.setText(g.Anno_Scol_Selezionato);
    Anno_Sc2.setText(annoSuccessivo(g.Anno_Scol_Selezionato));
    St_InUso.setValue(1);
    // leggi_Parametri_Area has already filled N_Int_Testa: a number other than zero ticks
    // St_x_Foglio and opens the box, "00" leaves it closed.
    if (shell::Valore_Iniziale(N_Int_Testa.text()) != 0) {
      St_x_Foglio.setValue(1);
      N_Int_Testa.setEnabled(true);
    } else {
      N_Int_Testa.setEnabled(false);
    }
    Caricamento_In_Corso = 0;

    passo = 6;
    Leggi_Scuole_Istituto();
    // The town needs a selected school. Leggi_Scuole_Istituto selects none when the work area's
    // school is not in the list.
    if (Scuola_Sel.listIndex() >= 0) Comune_Della_Scuola();
    Leggi_Classi_Scuola(g.Scuola_Selezionata);
    QString descrizione;
    output::Imposta_Stampante(ambiente_, descrizione);
    Nome_Stampante.setCaption(descrizione);
    DT_Stampa.setText(ambiente_.oggi().toString(QStringLiteral("dd/MM/yyyy")));
  } catch (const shell::Fine_Programma&) {
    throw;
  } catch (const std::exception& e) {
    // Cleared here too, or after a failed load the device buttons would go on being ignored.
    Caricamento_In_Corso = 0;
    shell::Errore_Caricamento_Form(host(), passo == 6, e);
  }
}

// Reads the saved settings into the boxes, replacing what they hold, and then the list of files.
// It runs at load and again after the parameters dialog. A missing number of copies, or one of
// zero, becomes "3".
void QVLISTLI::leggi_Parametri_Area() {
  const QString archivio = shell::File_Ini_Condiviso(ambiente_);
  N_Copie.setText(
      numeroOppure(shell::Leggi_Ini(QStringLiteral("N.ro_Copie"), QString(), Sezione_Libri, archivio),
                   QStringLiteral("3")));
  N_Ultima_Ced.setText(
      numeroOppure(shell::Leggi_Ini(QStringLiteral("Ultima_Ced"), QString(), Sezione_Libri, archivio),
                   QStringLiteral("000")));
  N_Int_Testa.setText(
      numeroOppure(shell::Leggi_Ini(QStringLiteral("Inte_Testa"), QString(), Sezione_Libri, archivio),
                   QStringLiteral("00")));
  Path_File = shell::Leggi_Ini(QStringLiteral("Path_File_Libri"), QString(), Sezione_Libri, archivio);
  if (Path_File.isEmpty()) Path_File = QStringLiteral("C:\\LIBRI_TESTO\\");
  const QString cartella = shell::Cartella_Nativa(ambiente_, Path_File);
  // mkpath also succeeds when the folder is already there, so this error means that it could not
  // be created. At load it ends the program; after the parameters dialog it is only reported.
  if (!QDir().mkpath(cartella)) throw platform::Errore(platform::codici::ErroreAccessoPercorso);
  Leggi_Lista_File();
}

void QVLISTLI::Leggi_Lista_File() {
  File_Origine.clear();
  // The blank entry comes first and is added before the folder is read, so the list has it even
  // when that reading fails.
  File_Origine.addItem(QString());
  try {
    for (const QString& nome :
         platform::paths::listWildcard(shell::Cartella_Nativa(ambiente_, Path_File), QStringLiteral("*.txt")))
      File_Origine.addItem(nome);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Lista_File"), e);
  }
}

void QVLISTLI::Abilita_Campi() {
  // With neither option on, the controls stay as they are.
  if (!Opz(0).value() && !Opz(1).value()) return;
  const bool cedole = Opz(0).value();
  for (platform::Control* c : std::initializer_list<platform::Control*>{
           &Frm_Cedole, &Frm_Direzione, &Frm_Parametri, &Classe_Sel, &Cod_In, &Cod_Fi, &DT_Stampa})
    c->setVisible(cedole);
  // The list of files takes the place of the voucher controls: one or the other is shown, never
  // both.
  File_Origine.setVisible(!cedole);
}

void QVLISTLI::cambiaDispositivo(int indice) {
  if (Caricamento_In_Corso == 1) return;
  scegli.setEnabled(indice == 0);
  // The separator follows the device, so Br is set again at each change; the printer button is
  // open for device 0 alone.
  Br = output::Separatore_Per_Dispositivo(Sep_Campo, indice);
}

// Adds to Scuola_Sel without clearing it, so a second call would list the schools twice.
void QVLISTLI::Leggi_Scuole_Istituto() {
  const shell::Globali& g = shell::globali(ambiente_);
  try {
    platform::db::Recordset rs = ambiente_.connessione().query(QStringLiteral(
        "SELECT fs_user_id, fs_user_tipo, fs_user_nome, fs_user_cod_mec, fs_user_cod_fis FROM tb_usr_user "
        "ORDER BY fs_user_id"));
    // An empty table is reported by the handler below, like a failed query; no school is then
    // selected, as the list has no entries.
    if (rs.eof()) throw platform::Errore(platform::codici::NessunRecordCorrente);
    for (; !rs.eof(); rs.moveNext()) {
      Scuola_Sel.addItem(rs.text(QStringLiteral("fs_user_id")) + QStringLiteral(" - ") +
                         rs.text(QStringLiteral("fs_user_tipo")) + QStringLiteral(" - ") +
                         rs.text(QStringLiteral("fs_user_nome")));
      // The two codes are taken from the same row, the first with a tax code that is not blank.
      // Rows before it are overwritten; if none has one, the last row's Cod_Mec_Scuola remains.
      if (Cod_Fis_Scuola.isEmpty()) {
        Cod_Fis_Scuola = rs.text(QStringLiteral("fs_user_cod_fis")).trimmed();
        Cod_Mec_Scuola = rs.text(QStringLiteral("fs_user_cod_mec")) + QStringLiteral(" - ") +
                         rs.text(QStringLiteral("fs_user_tipo"));
      }
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Scuole_Istituto"), e);
  }
  // Schools are numbered 1, 2, 3 ... in code order: the work area's school by its position.
  const int posizione = int(shell::Valore_Iniziale(g.Scuola_Selezionata)) - 1;
  // School "3" selects entry 2, which holds only because the query sorts by code. A value of zero
  // gives -1 and selects nothing.
  if (posizione >= 0 && posizione < Scuola_Sel.listCount()) Scuola_Sel.setListIndex(posizione);
}

void QVLISTLI::Comune_Della_Scuola() {
  QString comune;
  try {
    platform::db::Recordset rs = ambiente_.connessione().query(
        QStringLiteral("SELECT fs_user_com_id FROM tb_usr_user WHERE fs_user_id = ?"), {Codice_Scuola()});
    if (rs.eof() || rs.isNull(QStringLiteral("fs_user_com_id")))
      throw platform::Errore(platform::codici::NessunRecordCorrente);
    comune = rs.text(QStringLiteral("fs_user_com_id"));
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Id_Scuola_Istituto"), e);
  }
  // Without a town id, after an error or with a blank one, the box keeps the text it had.
  if (comune.trimmed().isEmpty()) return;
  QString nome;
  students::Leggi_Id_Comune(ambiente_, comune, 1, nome);
  Comune.setText(nome);
}

void QVLISTLI::Leggi_Classi_Scuola(const QString& Sc_Id) {
  Classe_Sel.clear();
  // Without a school year there is no class to list.
  if (Anno_Sc2.text().isEmpty()) return;
  int trovate = 0;
  try {
    platform::db::Recordset rs = ambiente_.connessione().query(
        QStringLiteral("SELECT fi_classi_a_cso, fs_classi_Sez, fs_classi_cso_id FROM tb_alu_classi WHERE "
                       "fs_classi_as = ? AND fs_classi_sc_id = ?"),
        {Anno_Sc1.text(), Sc_Id});
    for (; !rs.eof(); rs.moveNext()) {
      ++trovate;
      const QString corso = rs.text(QStringLiteral("fs_classi_cso_id"));
      QString descrizione;
      students::Leggi_Id_Corso(ambiente_, corso, descrizione);
      // The entry joins year, section, course id and course description: year 3, section A and
      // course X1 begin as "3A + X1 - ".
      Classe_Sel.addItem(rs.text(QStringLiteral("fi_classi_a_cso")) +
                         rs.text(QStringLiteral("fs_classi_Sez")) + QStringLiteral(" + ") + corso +
                         QStringLiteral(" - ") + descrizione);
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_classi_Scuola"), e);
  }
  if (trovate == 0) {
    host().messageBox(QStringLiteral("Per l'anno scolastico ") + Anno_Sc1.text() + QStringLiteral("/") +
                          Anno_Sc2.text() + QStringLiteral(" non esistono classi associate alla Scuola ") +
                          Sc_Id,
                      platform::mb::Critical);
    Classe_Sel.clear();
  }
  // The blank entry goes in after the classes and after the clear above, so it is there even when
  // no class was found. Entry 0 is then the first class, or the blank one if there are none.
  Classe_Sel.addItem(QString());
  if (Classe_Sel.listIndex() < 0) Classe_Sel.setListIndex(0);
}

void QVLISTLI::parametri() {
  shell::Globali& g = shell::globali(ambiente_);
  // Modo_Chiamata is "98" only while the dialog is open. The inner braces destroy the dialog
  // before the value goes back to "0".
  g.Modo_Chiamata = QStringLiteral("98");
  {
    output::ParStDoc dialogo(ambiente_);
    host().showModal(dialogo);
  }
  g.Modo_Chiamata = QStringLiteral("0");
  try {
    leggi_Parametri_Area();
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("leggi_Parametri_Area"), e);
  }
}

void QVLISTLI::tastoFine() {
  // Saves the three numbers under the same keys, section and file that leggi_Parametri_Area reads
  // at the next load. A number of copies saved as "0" therefore comes back as "3".
  shell::Scrive_Ini_Chiavi(ambiente_, Sezione_Libri,
                           {{QStringLiteral("N.ro_Copie"), N_Copie.text()},
                            {QStringLiteral("Ultima_Ced"), N_Ultima_Ced.text()},
                            {QStringLiteral("Inte_Testa"), N_Int_Testa.text()}},
                           shell::File_Ini_Condiviso(ambiente_));
  host().closeForm(*this);
}

}  // namespace textbooks
