/*
 * Turns a field number into the text of one printed field, read from the enrolment, student and
 * school-situation rows that the context holds. Each public function clears the text and refuses
 * numbers outside its range, then runs a private selector that may throw. The public function
 * decides what an exception means: a Null leaves the text empty without a message, a missing row
 * is an expected case, and other errors are shown while the text stays empty. The recordsets are
 * read where they stand, so the caller positions them first.
 */
#include "prints/students/valori_iscrizioni.h"

#include "output/formatta.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "prints/students/campi_liberi.h"
#include "prints/students/letture_valutazioni.h"
#include "prints/students/valori_curricolo.h"
#include "students/letture_codici.h"

namespace prints::students {

using ::students::Leggi_Id_Asl;
using ::students::Leggi_Id_Corso;
using ::students::Leggi_Id_Esenzione_Tasse;
using ::students::Leggi_Id_Fornito_Di;
using ::students::Leggi_Id_Nomade;
using ::students::Leggi_Id_Piano_studi;
using ::students::Leggi_Id_Situazione_Tasse;
using ::students::Leggi_Motivo_Esonero;
using ::students::Leggi_Si_No;

namespace {

namespace codici = platform::codici;

// Writes straight into the caller's variables and lets errors through, so Tp is already set when a
// column fails: 1 for field 7, 0 for the others.
void iscrizione(Contesto_Alunno& c, int Ca, QString& campo, int& Tp) {
  platform::Ambiente& env = c.ambiente;
  const platform::db::Recordset& isc = c.Isc;
  using Lettura = void (*)(platform::Ambiente&, const QString&, QString&);
  // The readers passed here share one signature, so a plain function pointer is enough; the
  // subject and mark readers take one more argument and are called apart.
  const auto codice = [&](Lettura lettura, const char* nome) { lettura(env, Testo_Campo(isc, nome), campo); };
  const auto materia = [&](const char* nome) { Leggi_Id_Materie(env, Testo_Campo(isc, nome), campo, 0); };
  Tp = 0;
  switch (Ca) {
    case 0:
      // The school year and the one after it; a year that is not stored leaves its parts out.
      if (isc.isNull(QStringLiteral("fs_iscr_as"))) {
        campo = QStringLiteral("/");
      } else {
        const QString anno = Testo_Campo(isc, "fs_iscr_as");
        // A stored 2008 gives 2008/2009. Text that is no year raises error 13 before campo is
        // assigned.
        campo = anno + QLatin1Char('/') + QString::number(Anno_Successivo(anno));
      }
      break;
    case 1: campo = Data_Campo(isc, QStringLiteral("fd_iscr_data")); break;
    case 2: campo = Testo_Campo(isc, "fs_iscr_prov_id"); break;
    case 3: codice(Leggi_Id_Fornito_Di, "fs_iscr_fdi_id"); break;
    case 4: Leggi_Id_Voti(env, Testo_Campo(isc, "fs_iscr_giu_id"), campo, 1); break;
    case 5: campo = Testo_Campo(isc, "fs_iscr_note"); break;
    case 6: codice(Leggi_Id_Corso, "fs_iscr_cso_id"); break;
    case 7:
      Tp = 1;
      campo = Testo_Campo(isc, "fi_iscr_anno");
      break;
    case 8: campo = Testo_Campo(isc, "fs_iscr_sez"); break;
    case 9: codice(Leggi_Id_Piano_studi, "fs_iscr_pstd_id"); break;
    case 10: codice(Leggi_Id_Piano_studi, "fs_iscr_pstd2_id"); break;
    case 11: materia("fs_iscr_lg1_id"); break;
    case 12: materia("fs_iscr_lg2_id"); break;
    case 13: materia("fs_iscr_lg3_id"); break;
    // Fields 14 to 19 alternate a subject and its reason, taken from the columns numbered 1, 2 and
    // 3.
    case 14: materia("fs_iscr_eso1_id"); break;
    case 15: Leggi_Motivo_Esonero(Testo_Campo(isc, "fs_iscr_teso_1"), campo); break;
    case 16: materia("fs_iscr_eso2_id"); break;
    case 17: Leggi_Motivo_Esonero(Testo_Campo(isc, "fs_iscr_teso_2"), campo); break;
    case 18: materia("fs_iscr_eso3_id"); break;
    case 19: Leggi_Motivo_Esonero(Testo_Campo(isc, "fs_iscr_teso_3"), campo); break;
    case 20: codice(Leggi_Id_Situazione_Tasse, "fs_iscr_stax_id"); break;
    case 21: codice(Leggi_Id_Esenzione_Tasse, "fs_iscr_etax_id"); break;
    case 22: Leggi_Si_No(Testo_Campo(isc, "fs_iscr_freq"), campo); break;
    // Only 23 to 29 arrive here, as the caller refuses higher numbers.
    default: campo.clear(); break;  // the free columns "Libero 1" to "Libero 7"
  }
}

// Fields 0 to 9 return from inside the switch; the tests after it see only 10 to 39. Where nothing
// is assigned, campo keeps the empty text the caller gave it.
void varie(Contesto_Alunno& c, int Ca, QString& campo) {
  platform::Ambiente& env = c.ambiente;
  const platform::db::Recordset& alu = c.Alu;
  switch (Ca) {
    case 0: {
      // Nomad group "0" is no group.
      if (alu.isNull(QStringLiteral("fs_alu_gn_id"))) return;
      const QString gruppo = Testo_Campo(alu, "fs_alu_gn_id");
      if (gruppo != QLatin1String("0")) Leggi_Id_Nomade(env, gruppo, campo);
      return;
    }
    case 1: campo = Testo_Campo(alu, "fs_alu_annot"); return;
    case 2: campo = Testo_Campo(alu, "fs_alu_medico"); return;
    case 3: campo = Testo_Campo(alu, "fs_alu_tel_med"); return;
    case 4: campo = Testo_Campo(alu, "fs_alu_int_ali"); return;
    case 5: campo = Testo_Campo(alu, "fs_alu_all_fmc"); return;
    case 6: campo = Testo_Campo(alu, "fs_alu_asl_id"); return;
    case 7: Leggi_Id_Asl(env, Testo_Campo(alu, "fs_alu_asl_id"), campo); return;
    // Field 6 prints the stored code itself, field 7 the text looked up for that same code.
    case 8: campo = Testo_Campo(alu, "fs_alu_grs"); return;
    case 9: campo = Testo_Campo(alu, "fs_alu_rh"); return;
    default: break;
  }
  // Each block of ten is brought back to free fields 1 to 10, so 10, 20 and 30 all ask for number
  // 1. The argument before the id, 0, 1 or 2, tells student, father and situation apart.
  if (Ca <= 19) {
    Leggi_Id_Campo_Agg(env, c.Etichette, 0, Testo_Campo(alu, "fs_alu_id"), Ca - 9, campo);
  } else if (Ca <= 29) {
    // The free fields of the father, the member of slot 0: his id is the entry without the kinship.
    const QString& padre = c.Familiari_Alunno[0];
    // The last character of the entry is cut off, so a five-character entry gives a four-character
    // id. An empty slot leaves the field empty.
    if (!padre.isEmpty()) Leggi_Id_Campo_Agg(env, c.Etichette, 1, padre.chopped(1), Ca - 19, campo);
  } else {
    Leggi_Id_Campo_Agg(env, c.Etichette, 2, Testo_Campo(c.Sit, "fs_sit_alu_id"), Ca - 29, campo);
  }
}

}  // namespace

// Fine and campo are reset before the range test, so a refused number still gives defined results;
// Tp alone is left untouched.
void Select_Da_Iscrizioni_Alunni(Contesto_Alunno& c, int Ca, QString& campo, int& Tp, int& Fine) {
  Fine = 0;
  campo.clear();
  if (Ca < 0 || Ca > 29) return;
  try {
    iscrizione(c, Ca, campo, Tp);
  } catch (const std::exception& e) {
    // A reader may have written part of the text before it failed.
    campo.clear();
    const long n = Numero_Errore(e);
    if (n == codici::NessunRecordCorrente) {
      Fine = 1;
      // Documents get Fine 1 with an empty text, and Isc is not closed here.
      if (c.documenti()) return;
      try {
        if (c.Isc.isOpen()) c.Isc.close();
      } catch (const std::exception&) {
        // Nothing of a student without an enrolment row is kept.
      }
      campo = output::FormattaStringa(c.ambiente, QStringLiteral("Iscrizione inesistente"),
                                      output::Tipi_FormattaStringa::Testo_Sinistra, 100) +
              c.Br;
      return;
    }
    // Fine stays 0 on this path, so one failed field does not count as a missing enrolment.
    if (n != codici::UsoNonValidoNull)
      Mostra_Errore_Campo(
          c.ambiente, Ca, QStringLiteral(" della Sub "),
          QStringLiteral("Select_Da_Iscrizioni_Alunni.L'elaboraz.ne riprende dal campo successivo:"), e);
  }
}

// There is no Fine here: a missing row gives an empty text just as a Null does, and the caller
// cannot tell them apart.
void Select_Da_Varie_Alunni(Contesto_Alunno& c, int Ca, QString& campo, int& Tp) {
  campo.clear();
  if (Ca < 0 || Ca > 39) return;
  Tp = 0;
  try {
    varie(c, Ca, campo);
  } catch (const std::exception& e) {
    campo.clear();
    const long n = Numero_Errore(e);
    if (n != codici::UsoNonValidoNull && n != codici::NessunRecordCorrente)
      Mostra_Errore_Campo(
          c.ambiente, Ca, QStringLiteral(" della Sub "),
          QStringLiteral("Select_Da_Varie_Alunni. L'elaboraz.ne riprende dal campo successivo:"), e);
  }
}

}  // namespace prints::students
