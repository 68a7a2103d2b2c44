#include "prints/students/estensioni_alunni.h"

#include "prints/students/definizioni_alunni.h"
#include "prints/students/documenti_alunni.h"
#include "prints/students/eventi_alunni.h"
#include "prints/students/filtro_alunni.h"
#include "prints/students/fine_pagina_alunni.h"
#include "prints/students/larghezze_alunni.h"
#include "prints/students/letture_scuola.h"
#include "prints/students/letture_valutazioni.h"
#include "prints/students/qvalstal.h"
#include "prints/students/riepilogo_selezioni.h"
#include "prints/students/righe_alunni.h"
#include "prints/students/scelta_curricolo.h"
#include "prints/students/scelta_familiari.h"
#include "prints/students/scelta_iscrizioni.h"
#include "prints/students/scelta_varie.h"
#include "prints/students/sostituzione.h"
#include "prints/students/valori_anagrafe.h"
#include "students/letture_codici.h"

namespace prints::students {

using ::students::Leggi_Id_Corso;

Estensioni_QVALSTAL Estensioni_Predefinite() {
  Estensioni_QVALSTAL e;
  // The line builders of the five areas.
  e.RigaDiStampa_da_Anagrafe = RigaDiStampa_da_Anagrafe;
  e.RigaDiStampa_da_Familiar = RigaDiStampa_da_Familiar;
  e.RigaDiStampa_da_Curricol = RigaDiStampa_da_Curricol;
  e.RigaDiStampa_da_Iscrizio = RigaDiStampa_da_Iscrizio;
  e.RigaDiStampa_Da_Varie_Al = RigaDiStampa_Da_Varie_Al;
  // The family table of the current student, filled before the family-member builder.
  e.Leggi_Id_Familiari = [](QVALSTAL& f, const QString& id, std::array<QString, 11>& familiari) {
    Contesto_Alunno c = f.contesto();
    Leggi_Id_Familiari(c, id, familiari);
  };
  // Saved definitions and widths, the selections summary, the field pickers and the widths dialog,
  // the totals and the footer.
  e.leggi_Parametri_Area = leggi_Parametri_Area;
  e.Vis_Lista_Selezioni = Vis_Lista_Selezioni;
  e.Familiar = Mostra_Familiar;
  e.Curricul = Mostra_Curricul;
  e.Iscrizio = Mostra_Iscrizio;
  e.Varie = Mostra_Varie;
  e.ParamSt = Mostra_ParamSt;
  e.Stampa_Totali = Stampa_Totali;
  e.Stampa_Fine_Pagina = Stampa_Fine_Pagina;
  // The record filter, the write-back of its substitution, the hand-over of a saved definition
  // and the events that come with them.
  e.FiltraSelezioni = FiltraSelezioni;
  e.Sostituisci_Campi = Sostituisci_Campi;
  e.Passa_A_Form_La_Selezione = Passa_A_Form_La_Selezione;
  e.Collega_Eventi = Collega_Eventi;
  // The labels of the free fields, and the lookups of the lists, the page header and the
  // third-area list.
  e.Leggi_Campi_Liberi = [](QVALSTAL& f) { Leggi_Campi_Liberi(f.ambiente(), f.Etichette); };
  e.Leggi_Id_Corso = [](QVALSTAL& f, const QString& corso, QString& descrizione) {
    Leggi_Id_Corso(f.ambiente(), corso, descrizione);
  };
  e.Leggi_Id_Scuola_Istituto = [](QVALSTAL& f, const QString& scuola, QString& testo, int tipo) {
    Leggi_Id_Scuola_Istituto(f.ambiente(), scuola, testo, tipo);
  };
  e.Leggi_Id_Val_3_Area = [](QVALSTAL& f, const QString& scuola, const QString& anno, const QString& frazione,
                             QString& valori) {
    Leggi_Id_Val_3_Area(f.ambiente(), f.Alu.text(QStringLiteral("fs_alu_id")), scuola, anno, frazione,
                        valori);
  };
  // The school documents of mode "D".
  e.Prepara_Documenti = Prepara_Documenti;
  e.Documento_Alunno = Documento_Alunno;
  e.Cmd_Edit = Cmd_Edit;
  return e;
}

}  // namespace prints::students
