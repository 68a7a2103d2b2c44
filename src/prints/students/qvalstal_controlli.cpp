// What the controls of the student report window do while the person prepares a print.

#include "output/dispositivo.h"
#include "output/separatore.h"
#include "output/stampante.h"
#include "platform/ambiente/ambiente.h"
#include "prints/students/qvalstal.h"
#include "shell/codici_campo.h"
#include "shell/globali.h"
#include "shell/manuali.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"
#include "shell/tasti.h"

namespace prints::students {

namespace {

const QString kCodiceProgrammaAlunni = QStringLiteral("101");

// Only trailing blanks go: leading and inner ones stay, and a text made of blanks alone comes back
// empty.
QString senzaBlanchiFinali(QString testo) {
  while (testo.endsWith(QLatin1Char(' '))) testo.chop(1);
  return testo;
}

// The whole number a school-year box holds, read as the form reads it (0 when none).
qint64 anno(const QString& testo) {
  return qint64(shell::Valore_Iniziale(testo));
}

}  // namespace

// Binds every control to its handler. The loops capture the index by value, so each handler keeps
// its own number once the loop has ended; they also capture this, so the window must outlive any
// event its controls can raise.
void QVALSTAL::collegaControlli() {
  for (const int i : Da_Anagrafico.indexes()) {
    Da_Anagrafico(i).onClick = [this, i] { cliccaAnagrafico(i); };
    // Leaving the box repeats the update of a click, without the status text and without the
    // loading check that cliccaAnagrafico makes.
    Da_Anagrafico(i).onLostFocus = [this, i] { aggiornaAnagrafico(i, false); };
    Da_Anagrafico(i).onGotFocus = [this, i] {
      // The index is padded to two digits: 7 shows as "07 - selezionare per stampa".
      setStatusText(QStringLiteral("%1 - selezionare per stampa").arg(i, 2, 10, QLatin1Char('0')));
    };
  }
  for (const int i : LR.indexes()) LR(i).onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 0); };

  for (const int i : Opz_I_F.indexes()) Opz_I_F(i).onClick = [this, i] { cliccaOpzIF(i); };
  Scuola_Sel.onLostFocus = [this] { lasciaScuola(); };
  Classe_Sel.onLostFocus = [this] { lasciaClasse(); };

  Anno.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 1); };
  Anno.onLostFocus = [this] { Anno.setText(Anno.text().trimmed()); };
  Anno_Sc1.onGotFocus = [this] { Anno_Sc1.selectAll(); };
  Anno_Sc1.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 1); };
  Anno_Sc1.onLostFocus = [this] { lasciaAnnoSc1(); };
  Anno_Deb1.onGotFocus = [this] { entraAnnoDeb1(); };
  Anno_Deb1.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 1); };
  Anno_Deb1.onLostFocus = [this] { lasciaAnnoDeb1(); };

  Cod_In.onGotFocus = [this] { Cod_In.selectAll(); };
  Cod_In.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 0); };
  Cod_In.onLostFocus = [this] { lasciaCodIn(); };
  Cod_Fi.onGotFocus = [this] { Cod_Fi.selectAll(); };
  Cod_Fi.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 0); };
  Cod_Fi.onLostFocus = [this] { lasciaCodFi(); };

  Data_Stampa.onGotFocus = [this] { Data_Stampa.selectAll(); };
  shell::Tasti_Data(ambiente_, Data_Stampa);

  for (const int i : dstampa.indexes()) {
    dstampa(i).onClick = [this, i] { cambiaDispositivo(i); };
    dstampa(i).onGotFocus = [this] { setStatusText(QString()); };
  }
  Sep_Campo.onLostFocus = [this] { lasciaSepCampo(); };
  scegli.onClick = [this] { Nome_Stampante.setCaption(output::Scegli_Stampante(ambiente_)); };
  Help.onClick = [this] {
    shell::Apri_Manuale(ambiente_, kCodiceProgrammaAlunni, Modo_Esecuzione, caption(), name());
  };

  Intesta_Stampa.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 9); };
  // Click and focus do the same, so reaching the list with the keyboard also takes over its
  // current text.
  Lista_Img.onClick = [this] { scegliTesto(); };
  Lista_Img.onGotFocus = [this] { scegliTesto(); };
  Nome_Testo.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 9); };
  Nome_Testo.onLostFocus = [this] { lasciaNomeTesto(); };
  Cmd_Edit.onClick = [this] {
    if (estensioni_.Cmd_Edit) estensioni_.Cmd_Edit(*this);
  };
}

void QVALSTAL::cliccaAnagrafico(int indice) {
  // While loading is marked with 1, a change of tick must not alter the list of fields to print.
  if (Arrays.Caricamento_In_Corso == 1) return;
  aggiornaAnagrafico(indice, true);
}

void QVALSTAL::aggiornaAnagrafico(int indice, bool mostraSelezioni) {
  // A reference, not a copy: the change made below has to land in the shared list, and the status
  // text then reads the list already updated.
  QString& campi = Arrays.Campi_In_Stampa[Area_Anagrafico];
  const bool spuntato = Da_Anagrafico(indice).isTicked();
  shell::Sposta_Codice_Campo(campi, indice, spuntato);
  if (mostraSelezioni) setStatusText(shell::Testo_Selezioni_Correnti(indice, campi));
  // Ticks 24 to 27 each own a heading box, LR 0 to 3: tick 25 drives LR(1). Unticking empties the
  // box as well as disabling it, so no heading survives for a field that is not selected.
  if (indice >= 24 && indice <= 27) {
    platform::TextBox& intestazione = LR(indice - 24);
    if (!spuntato) intestazione.setText(QString());
    intestazione.setEnabled(spuntato);
  }
}

void QVALSTAL::cliccaOpzIF(int indice) {
  if (Arrays.Caricamento_In_Corso == 1) return;
  // Year and section start empty and disabled for every option; only option 2 enables them again
  // below.
  for (platform::TextBox* casella : {&Anno, &Sez}) {
    casella->setText(QString());
    casella->setEnabled(false);
  }
  Classe_Sel.setEnabled(true);
  Leggi_Classi_Scuola(Scuola_Sel.text().left(4));
  // The search type is not the index itself: options 0 and 1 are swapped, giving "1" and "0",
  // while 2 and 3 keep their number. The index must stay within 0 to 3.
  static const char* const tipi[] = {"1", "0", "2", "3"};
  Tipo_Ricerca_Alunni = QString::fromLatin1(tipi[indice]);
  // Options 0 and 1 work by class, so they keep the class list just read. The other two empty and
  // disable it.
  if (indice < 2) return;
  Classe_Sel.clear();
  Classe_Sel.setEnabled(false);
  if (indice == 2) {
    Anno.setEnabled(true);
    Sez.setEnabled(true);
    Corso_Sel.setEnabled(true);
    // With the class list emptied there is no class index to pass, so -1 takes its place.
    Leggi_Corsi_Scuola(QStringLiteral("-1"));
  } else {
    Corso_Sel.setEnabled(false);
  }
  Corso_Sel.setListIndex(-1);
}

void QVALSTAL::lasciaScuola() {
  const QString scuola = Scuola_Sel.text().left(4);
  // Under the other two options the class list stays empty, so nothing is read for the new school.
  if (!Opz_I_F(0).value() && !Opz_I_F(1).value()) {
    Classe_Sel.clear();
    return;
  }
  Leggi_Classi_Scuola(scuola);
  // The course list follows the class now chosen, of the new school: never a course of the old one.
  Leggi_Corsi_Scuola(QString::number(Classe_Sel.listIndex()));
  Leggi_Fraz_Temp(Anno_Sc1.text(), scuola);
}

// A class and the year/section/course boxes exclude each other: choosing a class empties year and
// section and disables all three, while an empty class opens them again with no course selected.
void QVALSTAL::lasciaClasse() {
  Leggi_Corsi_Scuola(QString::number(Classe_Sel.listIndex()));
  if (!Classe_Sel.text().isEmpty()) {
    for (platform::TextBox* casella : {&Anno, &Sez}) {
      casella->setText(QString());
      casella->setEnabled(false);
    }
    Corso_Sel.setEnabled(false);
    return;
  }
  Anno.setEnabled(true);
  Sez.setEnabled(true);
  Corso_Sel.setEnabled(true);
  Corso_Sel.setListIndex(-1);
}

// The second box is the closing year of the school year: 2023 gives 2024.
void QVALSTAL::lasciaAnnoSc1() {
  Anno_Sc2.setText(QString::number(anno(Anno_Sc1.text()) + 1));
  Leggi_Fraz_Temp(Anno_Sc1.text(), shell::globali(ambiente_).Scuola_Selezionata);
}

void QVALSTAL::entraAnnoDeb1() {
  // Proposes the year before the main one, 2022 when Anno_Sc1 holds 2023, but never replaces what
  // is already there. Selecting comes after, so that it covers the proposed text too.
  if (Anno_Deb1.text().isEmpty()) Anno_Deb1.setText(QString::number(anno(Anno_Sc1.text()) - 1));
  Anno_Deb1.selectAll();
}

void QVALSTAL::lasciaAnnoDeb1() {
  // A blank box leaves the closing year as it was.
  if (!Anno_Deb1.text().trimmed().isEmpty()) Anno_Deb2.setText(QString::number(anno(Anno_Deb1.text()) + 1));
  Leggi_Fraz_Temp(Anno_Deb1.text(), shell::globali(ambiente_).Scuola_Selezionata);
}

void QVALSTAL::lasciaCodIn() {
  // Trailing blanks must go before the zero fill, or they would take up some of the eight places:
  // "123 " has to become "00000123". Text with no leading number, such as "ab", is only put in
  // capitals.
  QString testo = senzaBlanchiFinali(Cod_In.text().toUpper());
  // A number typed there is a student's code: eight digits, zero-filled.
  if (shell::Valore_Iniziale(testo) != 0) testo = (QStringLiteral("00000000") + testo).right(8);
  Cod_In.setText(testo);
}

void QVALSTAL::lasciaCodFi() {
  Cod_Fi.setText(senzaBlanchiFinali(Cod_Fi.text().toUpper()));
}

void QVALSTAL::cambiaDispositivo(int indice) {
  if (Arrays.Caricamento_In_Corso == 1) return;
  Br = output::Separatore_Per_Dispositivo(Sep_Campo, indice);
}

void QVALSTAL::lasciaSepCampo() {
  // No value returned means that Br keeps the separator it had.
  if (const std::optional<QString> separatore = output::Lascia_Separatore(Sep_Campo)) Br = *separatore;
}

void QVALSTAL::scegliTesto() {
  Nome_Testo.setText(Lista_Img.text());
  // Slot 0 of the list holds the name of the text, the same slot lasciaNomeTesto writes.
  Arrays.Campi_In_Stampa[0] = Lista_Img.text();
}

// Checks the name in steps and stores it in slot 0 only when the extension and the length both
// pass. A refused name puts the focus back in the box, so the next exit runs the checks again.
void QVALSTAL::lasciaNomeTesto() {
  const QString nome = Nome_Testo.text().trimmed();
  Nome_Testo.setText(nome);
  if (nome.isEmpty()) {
    Cmd_Edit.setEnabled(false);
    return;
  }
  // Compares the last four characters in capitals, so "lettera.rtf" passes. Est_File can match
  // only if it is four characters long, dot included.
  const QString estensione = nome.right(4).toUpper();
  if (estensione != Est_File.toUpper() && estensione != QLatin1String(".RTF")) {
    host().messageBox(QStringLiteral("Il nome del file deve avere la estensione <") + Est_File +
                      QStringLiteral("> o <.RTF>"));
    Nome_Testo.setFocus();
    return;
  }
  // A bare ".RTF" passes the extension test with four characters; the fifth guarantees at least
  // one before the extension.
  if (nome.size() < 5) {
    host().messageBox(QStringLiteral("Il nome del file deve essere almeno di 5 caratteri"));
    Nome_Testo.setFocus();
    return;
  }
  // Editing the template comes with the school documents.
  Cmd_Edit.setEnabled(bool(estensioni_.Cmd_Edit));
  Arrays.Campi_In_Stampa[0] = nome;
}

}  // namespace prints::students
