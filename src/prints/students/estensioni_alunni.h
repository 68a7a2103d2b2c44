#pragma once

#include <QString>

#include <array>
#include <functional>

namespace prints::students {

class QVALSTAL;

// The parts of the student report window that come with the student field values and lookups, the
// record filter, the field pickers and the school documents. Each is called by its own name where
// the window needs it; a window without one leaves the step out: its button stays disabled, its
// list entry or header text empty, and without a record filter no print or third-area list runs.
struct Estensioni_QVALSTAL {
  // Wires the events of the window's controls that come with the record filter (the section box,
  // the training-debts and footnotes boxes, the replacement box), once its own are wired.
  std::function<void(QVALSTAL&)> Collega_Eventi;

  // The load: the saved definitions of the run mode into Stampe_Salvate, with the footnotes and the
  // width strings (or, in mode "D", the document settings); the labels of the free fields; a saved
  // definition applied to the form (-1 for none).
  std::function<void(QVALSTAL&)> leggi_Parametri_Area;
  std::function<void(QVALSTAL&)> Leggi_Campi_Liberi;
  std::function<void(QVALSTAL&, int indice)> Passa_A_Form_La_Selezione;

  // Lookups of the lists and of the page header: a course's description (left unchanged when not
  // found), the school text of a kind (99: type, name, municipality, mechanographic code), the
  // active selections of a selection dialog (0 personal data, 1 curriculum, 2 miscellaneous), each
  // followed by the line break.
  std::function<void(QVALSTAL&, const QString& corso, QString& descrizione)> Leggi_Id_Corso;
  std::function<void(QVALSTAL&, const QString& scuola, QString& testo, int tipo)> Leggi_Id_Scuola_Istituto;
  std::function<void(QVALSTAL&, int dialogo, const QString& aCapo, QString& testo)> Vis_Lista_Selezioni;

  // The record loop on the current student of Alu: the filter's verdict (0 include, 1 leave out,
  // 2 stop the run, 99 include and write Vlc into field id of the school situation left in Sit),
  // that writing, the family list, the line builders of the five areas and the end of the print.
  std::function<void(QVALSTAL&, int& Salta, QString& Vlc, int& id)> FiltraSelezioni;
  std::function<void(QVALSTAL&, const QString& Vlc, int id)> Sostituisci_Campi;
  std::function<void(QVALSTAL&, const QString& idAlunno, std::array<QString, 11>& familiari)>
      Leggi_Id_Familiari;
  std::function<void(QVALSTAL&, QString& riga)> RigaDiStampa_da_Anagrafe;
  std::function<void(QVALSTAL&, QString& riga, int& membro)> RigaDiStampa_da_Familiar;
  std::function<void(QVALSTAL&, QString& riga)> RigaDiStampa_da_Curricol;
  std::function<void(QVALSTAL&, QString& riga)> RigaDiStampa_da_Iscrizio;
  std::function<void(QVALSTAL&, QString& riga)> RigaDiStampa_Da_Varie_Al;
  std::function<void(QVALSTAL&)> Stampa_Totali;
  std::function<void(QVALSTAL&)> Stampa_Fine_Pagina;

  // The third-area value block "|-----|----|----|" of the current student of Alu for a school,
  // school year and time fraction.
  std::function<void(QVALSTAL&, const QString& scuola, const QString& anno, const QString& frazione,
                     QString& valori)>
      Leggi_Id_Val_3_Area;

  // The pickers of the family, curriculum, enrolment and miscellaneous fields and the widths dialog,
  // each shown modally over the window; they talk to it through its print arrays.
  std::function<void(QVALSTAL&)> Familiar;
  std::function<void(QVALSTAL&)> Curricul;
  std::function<void(QVALSTAL&)> Iscrizio;
  std::function<void(QVALSTAL&)> Varie;
  std::function<void(QVALSTAL&)> ParamSt;

  // The school documents of mode "D": the preparation of an RTF run before the loop, one student's
  // document, and the editing of the template named in Nome_Testo.
  std::function<void(QVALSTAL&)> Prepara_Documenti;
  std::function<void(QVALSTAL&)> Documento_Alunno;
  std::function<void(QVALSTAL&)> Cmd_Edit;
};

// What the window gets when it is opened from the menu.
Estensioni_QVALSTAL Estensioni_Predefinite();

}  // namespace prints::students
