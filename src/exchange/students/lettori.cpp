/*
 * Builds database rows from the lines of the file set and, in a separate step, writes such rows
 * with INSERT or UPDATE. A line is divided once, its fields go by position into a Colonne_Riga
 * under their column names, and the place columns are then put through Luoghi, which may have them
 * kept, replaced or emptied. A column left out of the list keeps its stored value in an update,
 * while one set to null is cleared, and the reading rules rest on that difference. The builders
 * write no row themselves: Inserisci_Riga and Aggiorna_Riga do it on the connection they are
 * given.
 */
#include "exchange/students/lettori.h"

#include "exchange/luoghi.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "platform/text/italian.h"

#include <QStringList>

namespace exchange::students {

namespace {

// The same name of a column. The names are mostly the very texts of the callers' literals, and the
// names of one size in a row mostly differ at their ends: compared from there.
bool stessaColonna(const QString& a, const QString& b) {
  // The sizes must match before the loop, which indexes both texts with the same positions.
  if (a.size() != b.size()) return false;
  // Copies of one QString share their characters, so equal pointers of equal size settle the match
  // without reading them.
  if (a.constData() == b.constData()) return true;
  // Counts down inside the condition: for 9 characters i runs from 8 to 0, and an empty name never
  // enters the loop.
  for (qsizetype i = a.size(); i-- > 0;)
    if (a[i] != b[i]) return false;
  return true;
}

}  // namespace

// A plain search in a short list keeps the order of the columns. A column set again changes its
// value in place, so the place checks can correct a code without the statement naming the column
// twice.
void Colonne_Riga::metti(const QString& colonna, const QVariant& valore) {
  for (auto& [c, v] : valori_) {
    if (stessaColonna(c, colonna)) {
      v = valore;
      return;
    }
  }
  valori_.append({colonna, valore});
}

bool Colonne_Riga::contiene(const QString& colonna) const {
  for (const auto& cv : valori_)
    if (stessaColonna(cv.first, colonna)) return true;
  return false;
}

// An invalid QVariant comes back both for a column never set and for one set to null; a caller
// that must tell them apart asks contiene() first.
QVariant Colonne_Riga::valore(const QString& colonna) const {
  for (const auto& [c, v] : valori_)
    if (stessaColonna(c, colonna)) return v;
  return {};
}

namespace {

// Se_Presente: only a field that is not blank. Codice: a key or a lookup, stored without the blanks
// around it and only when not blank; the other texts are stored as the file writes them.
enum class Regola_Lettura { Sempre, Se_Presente, Codice };

// The positions of a line as the reader applies them: `primo` is the number of the first field.
class Applica_Riga {
 public:
  // The line is divided once for all its fields.
  Applica_Riga(const Riga_Letta& riga, int primo, Colonne_Riga& colonne) : primo_(primo), colonne_(colonne) {
    riga.tuttiCampiEScritti(campi_, scritti_);
  }

  // Positions count from `primo_`: with 1, position 3 reads index 2; with 0, it reads index 3.
  // Beyond the end of the line value() gives a null text, so a short line reads as blank fields.
  QString campo(int pos) const { return campi_.value(pos - primo_); }
  void testo(int pos, const QString& colonna, Regola_Lettura regola) {
    const QString v = campo(pos);
    // Blankness is judged on the text without its outer blanks, so a field of spaces counts as
    // missing. The column is then not set at all, which leaves the stored value alone in an
    // update.
    if (regola != Regola_Lettura::Sempre && v.isEmpty()) return;
    // With the field " Rossi ", Codice stores "Rossi" and the other rules store " Rossi " with its
    // blanks.
    colonne_.metti(colonna, regola == Regola_Lettura::Codice ? v : scritti_.value(pos - primo_, v));
  }
  // Unlike the Codice rule this sets the column even when the field is empty, so an overwritten
  // row loses its old value.
  void chiave(int pos, const QString& colonna) { colonne_.metti(colonna, campo(pos)); }
  // A date checked by the check pass; an empty one leaves the column as it is.
  void data(int pos, const QString& colonna) {
    if (const std::optional<QDate> d = platform::text::parseDate(campo(pos))) colonne_.metti(colonna, *d);
  }

 private:
  QStringList campi_;
  QStringList scritti_;
  int primo_;
  Colonne_Riga& colonne_;
};

// The place check of one column: the value the row holds now (the file's, or the row's own when the
// file gave none), the code and name of the file.
void controllaLuogo(Colonne_Riga& colonne, const QHash<QString, QVariant>* esistente, const QString& colonna,
                    bool frazione, const QString& codice, const QString& nome, const QString& persona, Luoghi& luoghi) {
  // The file's value wins; the stored one is looked at only when the column was not set. With
  // neither, the value is invalid and there is no place to check.
  QVariant attuale = colonne.valore(colonna);
  if (!colonne.contiene(colonna) && esistente) attuale = esistente->value(colonna);
  if (attuale.isNull() || !attuale.isValid()) return;
  // A hamlet is checked by the value the row holds, a municipality by the code field of the file,
  // even when the value under check came from the stored row.
  const Esito_Luogo e = frazione ? luoghi.Verifica_Frazione(attuale.toString(), persona, nome)
                                 : luoghi.Verifica_Comune(codice, persona, nome);
  if (e.azione == Esito_Luogo::Azione::Metti) colonne.metti(colonna, e.id);
  // Setting null keeps the column in the list, so an update clears the stored place instead of
  // leaving it.
  if (e.azione == Esito_Luogo::Azione::Svuota) colonne.metti(colonna, QVariant());
}

QString valoreOppure(const Colonne_Riga& c, const QHash<QString, QVariant>* esistente, const QString& colonna) {
  if (c.contiene(colonna)) return c.valore(colonna).toString();
  return esistente ? esistente->value(colonna).toString() : QString();
}

}  // namespace

Colonne_Riga Colonne_Alunno(const Riga_Letta& riga, const QHash<QString, QVariant>* esistente,
                            const QString& idAlunno, const QString& idScuola, Luoghi& luoghi, QString& nomeCompleto) {
  using R = Regola_Lettura;
  Colonne_Riga c(40);
  // The id is set for a new student alone; an overwritten row keeps the one it has.
  if (!esistente) c.metti(QStringLiteral("fs_alu_id"), idAlunno);
  c.metti(QStringLiteral("fs_alu_sc_id"), idScuola);
  // Positions of this layout count from 1, those of the tutor's from 0, so the numbers of the two
  // builders cannot be compared or copied across.
  Applica_Riga a(riga, 1, c);
  a.chiave(1, QStringLiteral("fs_alu_cf"));
  a.testo(3, QStringLiteral("fs_alu_cogn"), R::Sempre);
  a.testo(4, QStringLiteral("fs_alu_nome"), R::Sempre);
  a.testo(5, QStringLiteral("fs_alu_sex"), R::Sempre);
  a.testo(7, QStringLiteral("fs_alu_cn_id"), R::Codice);
  a.data(10, QStringLiteral("fd_alu_dtn"));
  a.testo(11, QStringLiteral("fs_alu_citt_id"), R::Sempre);
  a.testo(12, QStringLiteral("fs_alu_st_civ"), R::Sempre);
  a.testo(13, QStringLiteral("fs_alu_com_id"), R::Codice);
  a.testo(16, QStringLiteral("fs_alu_cap"), R::Sempre);
  a.testo(18, QStringLiteral("fs_alu_indi"), R::Sempre);
  a.testo(19, QStringLiteral("fs_alu_fraz_id"), R::Codice);
  static const QString seguenti[] = {QStringLiteral("fs_alu_tel"),     QStringLiteral("fs_alu_tel2"),
                                     QStringLiteral("fs_alu_email"),   QStringLiteral("fs_alu_gn_id"),
                                     QStringLiteral("fs_alu_annot"),   QStringLiteral("fs_alu_medico"),
                                     QStringLiteral("fs_alu_tel_med"), QStringLiteral("fs_alu_int_ali"),
                                     QStringLiteral("fs_alu_all_fmc"), QStringLiteral("fs_alu_asl_id")};
  // The names follow the order of the fields: i = 0 reads position 21 and i = 9 position 30. A
  // name moved in the array would take another field's text.
  for (int i = 0; i < 10; ++i) a.testo(21 + i, seguenti[i], R::Se_Presente);
  a.testo(32, QStringLiteral("fs_alu_grs"), R::Se_Presente);
  a.testo(33, QStringLiteral("fs_alu_rh"), R::Se_Presente);
  a.testo(34, QStringLiteral("fs_alu_stato_id"), R::Se_Presente);
  a.testo(35, QStringLiteral("fs_alu_stato_sogei"), R::Se_Presente);
  c.metti(QStringLiteral("fs_alu_no_comp"), QStringLiteral("0"));
  // Composed before the place checks, which need the name to tell whose place is in question. A
  // surname or name not set by the line would come from the stored row.
  nomeCompleto = valoreOppure(c, esistente, QStringLiteral("fs_alu_cogn")) + QLatin1Char(' ') +
                 valoreOppure(c, esistente, QStringLiteral("fs_alu_nome"));
  controllaLuogo(c, esistente, QStringLiteral("fs_alu_cn_id"), false, a.campo(8), a.campo(9), nomeCompleto, luoghi);
  controllaLuogo(c, esistente, QStringLiteral("fs_alu_com_id"), false, a.campo(14), a.campo(15), nomeCompleto, luoghi);
  controllaLuogo(c, esistente, QStringLiteral("fs_alu_fraz_id"), true, QString(), a.campo(20), nomeCompleto, luoghi);
  return c;
}

// There is no stored row behind a new tutor, so the place checks get nullptr: a place code the
// file leaves blank stays unset and is not checked.
Colonne_Riga Colonne_Tutore(const Riga_Letta& riga, const QString& idTutore, Luoghi& luoghi, QString& nomeCompleto) {
  using R = Regola_Lettura;
  Colonne_Riga c(24);
  c.metti(QStringLiteral("fs_tut_cod_id"), idTutore);
  // Index 0 is skipped here: it holds the student's id, by which the lines are grouped.
  Applica_Riga a(riga, 0, c);
  a.testo(1, QStringLiteral("fs_tut_cf"), R::Codice);
  a.testo(2, QStringLiteral("fs_tut_cogn"), R::Sempre);
  a.testo(3, QStringLiteral("fs_tut_nome"), R::Sempre);
  a.testo(4, QStringLiteral("fs_tut_sex"), R::Se_Presente);
  a.testo(5, QStringLiteral("fs_tut_cn_id"), R::Codice);
  a.data(8, QStringLiteral("fd_tut_dtn"));
  a.testo(9, QStringLiteral("fs_tut_citt_id"), R::Se_Presente);
  a.testo(10, QStringLiteral("fs_tut_com_id"), R::Codice);
  a.testo(13, QStringLiteral("fs_tut_indi"), R::Se_Presente);
  a.testo(14, QStringLiteral("fs_tut_fraz_id"), R::Codice);
  a.testo(16, QStringLiteral("fs_tut_tel"), R::Se_Presente);
  a.testo(17, QStringLiteral("fs_tut_titstd_id"), R::Se_Presente);
  a.testo(18, QStringLiteral("fs_tut_pr1_id"), R::Se_Presente);
  a.testo(19, QStringLiteral("fs_tut_pr2_id"), R::Se_Presente);
  a.testo(20, QStringLiteral("fs_tut_email"), R::Se_Presente);
  a.testo(21, QStringLiteral("fs_tut_viv"), R::Sempre);
  nomeCompleto = c.valore(QStringLiteral("fs_tut_cogn")).toString() + QLatin1Char(' ') +
                 c.valore(QStringLiteral("fs_tut_nome")).toString();
  controllaLuogo(c, nullptr, QStringLiteral("fs_tut_cn_id"), false, a.campo(6), a.campo(7), nomeCompleto, luoghi);
  controllaLuogo(c, nullptr, QStringLiteral("fs_tut_com_id"), false, a.campo(11), a.campo(12), nomeCompleto, luoghi);
  controllaLuogo(c, nullptr, QStringLiteral("fs_tut_fraz_id"), true, QString(), a.campo(15), nomeCompleto, luoghi);
  return c;
}

Colonne_Riga Colonne_Legame(const QString& idAlunno, const QString& idTutore, const QString& dati) {
  Colonne_Riga c;
  c.metti(QStringLiteral("fs_fam_alu_id"), idAlunno);
  c.metti(QStringLiteral("fs_fam_tut_id"), idTutore);
  const QString parentela = dati.left(1);
  // An empty text would convert to 0, a number like any other, so missing link data stores null
  // instead. For "1SN" the kinship is 1, the next two flags are "S" and "N" and the last one is
  // empty.
  c.metti(QStringLiteral("fi_fam_gr_par"), parentela.isEmpty() ? QVariant() : QVariant(parentela.toInt()));
  c.metti(QStringLiteral("fs_fam_flg_pp"), dati.mid(1, 1));
  c.metti(QStringLiteral("fs_fam_flg_dom"), dati.mid(2, 1));
  c.metti(QStringLiteral("fs_fam_com"), dati.mid(3, 1));
  return c;
}

// The three lists grow together, so the n-th mark always belongs to the n-th name and value. Table
// and column names go into the statement's text and must come from the code, not from the file.
void Inserisci_Riga(platform::db::Connessione& connessione, const QString& tabella, const Colonne_Riga& colonne) {
  QStringList nomi;
  QStringList segni;
  QVariantList valori;
  for (const auto& [c, v] : colonne.valori()) {
    nomi << c;
    segni << QStringLiteral("?");
    valori << v;
  }
  connessione.execute(
      QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabella, nomi.join(QStringLiteral(", ")), segni.join(QStringLiteral(", "))),
      valori);
}

void Aggiorna_Riga(platform::db::Connessione& connessione, const QString& tabella, const Colonne_Riga& colonne,
                   const QString& chiave, const QString& valore) {
  QStringList parti;
  QVariantList valori;
  for (const auto& [c, v] : colonne.valori()) {
    parti << c + QStringLiteral(" = ?");
    valori << v;
  }
  // Added after the column values because the WHERE mark is the last one of the statement.
  valori << valore;
  // With no columns there is nothing to set; it returns before the database is asked, so a missing
  // row is not noticed in that case.
  if (parti.isEmpty()) return;
  const int toccate = connessione.execute(
      QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?").arg(tabella, parti.join(QStringLiteral(", ")), chiave), valori);
  // An update that touches no row is no error for the database, so it is turned into one here: the
  // student chosen for overwriting may have gone since the decision was taken.
  if (toccate == 0)
    throw platform::Errore(platform::codici::RigaNonTrovata,
                           QStringLiteral("la riga <%1> di %2 non esiste più").arg(valore, tabella));
}

}  // namespace exchange::students
