/*
 * Reads the database and returns the lines of the terminal files, leaving the layout of each line
 * to the functions of tracciati. Each list runs its query on the environment's connection, walks
 * the rows once and gathers the lines in memory; nothing is written to disk here. The school's
 * phone books nest further queries: for each student the curriculum row decides whether to go on,
 * then come the family members and each tutor's own row. Nothing is caught, so a database failure
 * leaves the function at once and the lines gathered until then are lost.
 */
#include "attendance/terminals/letture.h"

#include "attendance/terminals/tracciati.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "shell/numeri.h"

namespace attendance::terminali {

namespace {

// A NULL column and an empty text both come back as an empty string, so the callers need only
// isEmpty() to tell that a value is missing.
QString testo(const platform::db::Recordset& rs, int colonna) {
  const QVariant v = rs.value(colonna);
  return v.isValid() && !v.isNull() ? v.toString() : QString();
}

}  // namespace

QStringList Righe_Lista_Ora(platform::Ambiente& ambiente, const QString& sede) {
  QStringList righe;
  platform::db::Recordset rs = ambiente.connessione().query(
      QStringLiteral("SELECT fi_orariom_id, fs_orariom_desc FROM tb_peo_orariom WHERE fs_orariom_sc = ?"), {sede});
  for (; !rs.eof(); rs.moveNext()) righe << Riga_Modulo(rs.value(0), rs.value(1));
  return righe;
}

QStringList Righe_Lista_Per(platform::Ambiente& ambiente) {
  QStringList righe;
  platform::db::Recordset rs = ambiente.connessione().query(
      QStringLiteral("SELECT fi_assb_int, fs_assb_desc, fs_assb_tp_cum FROM tb_peo_assb WHERE fs_assb_doc_ata = ? "
                     "AND fs_assb_os = ? ORDER BY fi_assb_int"),
      {QStringLiteral("1"), QStringLiteral("SS")});
  for (; !rs.eof(); rs.moveNext()) {
    // toInt() also gives 0 for a text that is not a number, so such a code is passed over together
    // with NULL and 0.
    if (rs.value(0).isNull() || rs.value(0).toInt() == 0) continue;
    righe << Riga_Giustificativo(rs.value(0), rs.value(1), rs.value(2));
  }
  return righe;
}

QStringList Righe_Rubrica_Personale(platform::Ambiente& ambiente) {
  QStringList righe;
  platform::db::Recordset rs = ambiente.connessione().query(
      QStringLiteral("SELECT fs_dip_cogn, fs_dip_nome, fs_dip_res_tel, fs_dip_rec_tel FROM tb_cnl_dip WHERE "
                     "fs_dip_sosp = ? ORDER BY fs_dip_cogn, fs_dip_nome, fs_dip_id"),
      {QStringLiteral("0")});
  for (; !rs.eof(); rs.moveNext()) {
    const QString uno = testo(rs, 2);
    const QString due = testo(rs, 3);
    // One number is enough; the missing one becomes 15 blanks in the line. A number made only of
    // blanks counts as present here, while the suppliers' list below trims before testing.
    if (uno.isEmpty() && due.isEmpty()) continue;
    // The finished line is put in capitals as a whole. This cannot shift the columns, because
    // Maiuscolo never changes the length.
    righe << Maiuscolo(Riga_Rubrica(testo(rs, 0) + QLatin1Char(' ') + testo(rs, 1), uno, due));
  }
  return righe;
}

QStringList Righe_Rubrica_Fornitori(platform::Ambiente& ambiente) {
  QStringList righe;
  platform::db::Recordset rs = ambiente.connessione().query(
      QStringLiteral("SELECT fs_fornit_ragsoc, fs_fornit_tel, fs_fornit_fax FROM tb_mag_fornit ORDER BY "
                     "fs_fornit_ragsoc, fs_fornit_id"));
  for (; !rs.eof(); rs.moveNext()) {
    const QString telefono = testo(rs, 1);
    // Only the telephone decides: a supplier with just a fax gets no line. The trimming serves the
    // test alone, and the number goes into the line as stored.
    if (telefono.trimmed().isEmpty()) continue;
    righe << Riga_Rubrica(Maiuscolo(testo(rs, 0)), telefono, testo(rs, 2));
  }
  return righe;
}

void Leggi_Curricolo_Alunni(platform::Ambiente& ambiente, int& non_trovato, const QString& alunno,
                            const QString& anno, const QString& scuola, int& attivo) {
  // Both results are cleared before the query, so a caller that reuses its variables never sees
  // the values of the student before.
  non_trovato = 0;
  attivo = 0;
  platform::db::Recordset rs = ambiente.connessione().query(
      QStringLiteral("SELECT fs_sit_flg_act FROM tb_alu_sit WHERE fs_sit_alu_id = ? AND fs_sit_sc_id = ? AND "
                     "fs_sit_as = ? ORDER BY fs_sit_as"),
      {alunno, scuola, anno});
  if (rs.eof()) {
    non_trovato = 1;
    return;
  }
  // Only the first row counts. A NULL flag is passed on as an empty text.
  attivo = static_cast<int>(shell::Valore_Iniziale(testo(rs, 0)));
}

void Leggi_Id_Familiari(platform::Ambiente& ambiente, const QString& alunno, std::array<QString, 3>& tutori,
                        int& numero) {
  tutori = {};
  numero = 0;
  platform::db::Recordset rs = ambiente.connessione().query(
      QStringLiteral("SELECT fs_fam_tut_id, fi_fam_gr_par FROM tb_alu_fam WHERE fs_fam_alu_id = ?"), {alunno});
  // The array has three places, so the count is tested before a further row is stored. With
  // degrees 1, NULL, 3, 2 the second and third rows are passed over and `numero` ends at 2.
  for (; !rs.eof() && numero < 3; rs.moveNext()) {
    if (rs.value(1).isNull() || rs.value(1).toInt() >= 3) continue;
    tutori[static_cast<std::size_t>(numero++)] = testo(rs, 0);
  }
}

Rubriche_Scuola Leggi_Rubriche_Scuola(platform::Ambiente& ambiente, const QString& scuola, const QString& anno) {
  Rubriche_Scuola r;
  platform::db::Recordset rs = ambiente.connessione().query(
      QStringLiteral("SELECT fs_alu_id, fs_alu_cogn, fs_alu_nome, fs_alu_tel, fs_alu_tel2 FROM tb_alu_alunni WHERE "
                     "fs_alu_sc_id = ? ORDER BY fs_alu_cogn, fs_alu_nome, fs_alu_id"),
      {scuola});
  for (; !rs.eof(); rs.moveNext()) {
    const QString alunno = testo(rs, 0);
    int non_trovato = 0;
    int attivo = 0;
    Leggi_Curricolo_Alunni(ambiente, non_trovato, alunno, anno, scuola, attivo);
    // This skips the tutors too: they are read further down in the same turn, so a student who is
    // not active adds nothing to either book.
    if (non_trovato == 1 || attivo != 1) continue;
    const QString tel = testo(rs, 3);
    const QString tel2 = testo(rs, 4);
    if (!tel.isEmpty() || !tel2.isEmpty()) {
      // The name and the first number in capitals.
      const QString riga = Riga_Rubrica(testo(rs, 1) + QLatin1Char(' ') + testo(rs, 2), tel, tel2);
      // The cut at 42 is the name (25), a bar, the first number (15) and a bar. What follows, the
      // second number with its bar, keeps its case.
      r.studenti << Maiuscolo(riga.left(42)) + riga.mid(42);
    }
    // Reached also when the student has no phone: the tutors are listed on their own account.
    std::array<QString, 3> tutori;
    int numero = 0;
    Leggi_Id_Familiari(ambiente, alunno, tutori, numero);
    for (int i = 0; i < numero; ++i) {
      platform::db::Recordset tut = ambiente.connessione().query(
          QStringLiteral("SELECT fs_tut_cogn, fs_tut_nome, fs_tut_tel FROM tb_alu_tut WHERE fs_tut_cod_id = ?"),
          {tutori[static_cast<std::size_t>(i)]});
      if (tut.eof()) continue;
      const QString telefono = testo(tut, 2);
      if (telefono.isEmpty()) continue;
      // The second number is the student's `tel2`, not one of the tutor's. It does not help a
      // tutor without a phone, who was passed over just above. A tutor of two students gets a line
      // for each.
      const QString riga = Riga_Rubrica(testo(tut, 0) + QLatin1Char(' ') + testo(tut, 1), telefono, tel2);
      r.tutori << Maiuscolo(riga.left(42)) + riga.mid(42);
    }
  }
  return r;
}

}  // namespace attendance::terminali
