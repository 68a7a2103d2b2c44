#pragma once

#include "platform/db/connessione.h"

#include <QString>
#include <QVariantList>

#include <optional>

namespace prints::students {

class QVALSTAL;

// The school situation and the enrolment of the current student of the window's Alu, for the
// school and school year chosen on the window. Both trap their own errors: one the host does not
// need to hear about (a missing column, a null value) is passed over, any other is shown with the
// procedure's name, and each goes on with its next step.

// Replaces Sit with the student's school situations (at the chosen school, when one is chosen) in
// school-year order. With Flag_Att -1 on entry: ok 0 and Sit on the first row when there is any,
// Flag_Att 0. Otherwise: ok 0 and Sit on the row of the selected year, Flag_Att its active flag
// and Id_Corso its course. When nothing fits, ok 1, Flag_Att 0 and Sit closed. On the way
// Credito_Sco_Triennio sums the credits of the selected year and of the two before it.
// `delFiltro`: the caller is the record filter, which under attendance state "0" or "1" leaves out
// every student of another class than the one chosen or, without one, of another course than the
// one chosen: in a run the whole rows of the year are then read only for the students with a row
// of that class or course, and the others' whose own rows show the filter leaves them out (any
// other is read whole) come with only what the reader and the filter's tests
// of attendance, class, class year, section and course read (fs_sit_alu_id, fs_sit_as,
// fi_sit_cr_sco, fs_sit_progr, fs_sit_flg_act, fs_sit_cso_id, fs_sit_cla_id, fi_sit_cso_anno,
// fs_sit_sez).
void Leggi_Curricolo_Alunni(QVALSTAL& f, int& ok, QString& Id_Corso, int& Flag_Att, bool delFiltro = false);

// The current student's school situations from the run's one read of those of every student, when
// the run writes none (every mode but substitution). Nothing outside a run, in substitution mode, or
// when that read cannot be made: the caller then runs the student's own query.
enum class Situazioni {
  // At the chosen school (all without one), in school-year order, with only the columns
  // fs_sit_alu_id, fs_sit_as, fi_sit_cr_sco and fs_sit_progr.
  Della_Scuola,
  // Of the year in Anno_Sc1 and the attendance state chosen: the line builders'.
  Dell_Anno
};
std::optional<platform::db::Recordset> Situazioni_Della_Corsa(QVALSTAL& f, Situazioni quali);

// What the curriculum reader walks in a run: the student's rows of Della_Scuola, and his full rows of
// the selected year at the chosen school, in the same order. Nothing where Situazioni_Della_Corsa
// gives nothing, or when the two reads do not tell the same rows of the selected year apart (a
// number missing or given twice): the reader then runs the student's own query. `delFiltro` as for
// Leggi_Curricolo_Alunni.
struct Situazioni_Curricolo {
  platform::db::Recordset percorso;
  platform::db::Recordset dellAnno;
};
std::optional<Situazioni_Curricolo> Curricolo_Della_Corsa(QVALSTAL& f, bool delFiltro = false);

// Looks at the first enrolment of the student (at the chosen school, or of the selected year when
// no school is chosen; any one with Flag_Att -1). ok 0 when it fits: with Flag_Att -1 any year;
// otherwise of the selected year, not yet attending when Flag_Att is 0, and of the class year and
// section of the Anno and Sez boxes when they are filled; Id_Corso then takes its course. Isc is
// closed on return and Flag_Att never changes.
void Leggi_Iscrizioni_Alunni(QVALSTAL& f, int& ok, QString& Id_Corso, int& Flag_Att);

}  // namespace prints::students
