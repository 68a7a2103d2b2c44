// The columns the host fills for every employee, service and absence, filled where an area of the
// demo left them Null: the host's forms never store a Null there, and the staff exchange and the
// payroll returns read them without a guard. Run last, over the rows of every area.

#include "platform/db/connessione.h"
#include "voved/codice_fiscale.h"
#include "voved/demo_aree.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

namespace voved::demo {

void generaCompletamentoHost(Contesto& c) {
  if (!c.opzioni.campiDelHost) return;
  platform::db::Connessione& db = c.connessione;
  const auto esegui = [&db](const char* sql) { db.execute(QString::fromUtf8(sql)); };

  // The personal record. The kind of staff of the last service ("0" teaching, "1" non-teaching),
  // else a teacher; the flags take the values of someone on the staff, paid and not suspended; an
  // employee without an address of residence lives in the school's town ("0001"), and the address
  // for mail is the residence unless another was given.
  esegui(R"sql(
        UPDATE tb_cnl_dip SET fs_dip_doc_ata = COALESCE((SELECT CASE s.fs_scol_doc_ata WHEN '1' THEN 'A'
        ELSE 'D' END FROM tb_per_scol s WHERE s.fs_scol_dip_id = tb_cnl_dip.fs_dip_id AND s.fs_scol_doc_ata
        IS NOT NULL ORDER BY s.fd_scol_ini DESC LIMIT 1), 'D') WHERE fs_dip_doc_ata IS NULL
      )sql");
  esegui("UPDATE tb_cnl_dip SET fs_dip_estr_amm = 'N' WHERE fs_dip_estr_amm IS NULL");
  esegui("UPDATE tb_cnl_dip SET fs_dip_sosp = '0' WHERE fs_dip_sosp IS NULL");
  esegui("UPDATE tb_cnl_dip SET fs_dip_st_civ = '0' WHERE fs_dip_st_civ IS NULL");
  esegui("UPDATE tb_cnl_dip SET fs_dip_sosp_retr = '0' WHERE fs_dip_sosp_retr IS NULL");
  esegui(R"sql(
        UPDATE tb_cnl_dip SET fs_dip_res_comune = '0001', fs_dip_res_cap = COALESCE(fs_dip_res_cap, (SELECT
        fs_comuni_cap FROM tb_usr_comuni WHERE fs_comuni_id = '0001')) WHERE fs_dip_res_comune IS NULL
      )sql");
  esegui(R"sql(
        UPDATE tb_cnl_dip SET fs_dip_res_cap = COALESCE((SELECT m.fs_comuni_cap FROM tb_usr_comuni m WHERE
        m.fs_comuni_id = tb_cnl_dip.fs_dip_res_comune), '') WHERE fs_dip_res_cap IS NULL
      )sql");
  esegui(R"sql(
        UPDATE tb_cnl_dip SET fs_dip_res_via = 'VIA DEI PRIORI ' || (1 + rowid % 90) WHERE fs_dip_res_via IS
        NULL
      )sql");
  esegui("UPDATE tb_cnl_dip SET fs_dip_res_tel = '' WHERE fs_dip_res_tel IS NULL");
  // The place of birth the tax code names, else the residence.
  esegui(R"sql(
        UPDATE tb_cnl_dip SET fs_dip_cnasc_id = COALESCE((SELECT m.fs_comuni_id FROM tb_usr_comuni m WHERE
        m.fs_comuni_codcat = upper(substr(tb_cnl_dip.fs_dip_cod_fisc, 12, 4)) ORDER BY m.fs_comuni_id LIMIT
        1), fs_dip_res_comune) WHERE fs_dip_cnasc_id IS NULL
      )sql");
  esegui(R"sql(
        UPDATE tb_cnl_dip SET fs_dip_rec_comune = fs_dip_res_comune, fs_dip_rec_cap = fs_dip_res_cap,
        fs_dip_rec_via = fs_dip_res_via, fs_dip_rec_fraz = COALESCE(fs_dip_rec_fraz, fs_dip_res_fraz) WHERE
        fs_dip_rec_comune IS NULL
      )sql");
  esegui("UPDATE tb_cnl_dip SET fs_dip_rec_cap = fs_dip_res_cap WHERE fs_dip_rec_cap IS NULL");
  esegui("UPDATE tb_cnl_dip SET fs_dip_rec_via = fs_dip_res_via WHERE fs_dip_rec_via IS NULL");
  // The payroll group of the last pay summary; for whom the school never paid, the group of the
  // category: outside staff, non-teaching or teaching staff.
  esegui(R"sql(
        UPDATE tb_cnl_dip SET fs_dip_cod_liq = COALESCE((SELECT r.fs_rst_cod_liq FROM tb_sti_rst_mas r WHERE
        r.fs_rst_dip_id = tb_cnl_dip.fs_dip_id AND r.fs_rst_cod_liq IS NOT NULL ORDER BY r.fs_rst_anno DESC,
        r.fs_rst_mese DESC LIMIT 1), CASE WHEN fs_dip_estr_amm = 'S' THEN '05' WHEN fs_dip_doc_ata = 'A'
        THEN '02' ELSE '01' END) WHERE fs_dip_cod_liq IS NULL
      )sql");
  esegui("UPDATE tb_cnl_dip SET fs_dip_banca = '' WHERE fs_dip_banca IS NULL");

  // The services: the weekly hours of the post, the employee's kind of staff and the school's code.
  esegui(R"sql(
        UPDATE tb_per_scol SET fs_scol_doc_ata = (SELECT CASE d.fs_dip_doc_ata WHEN 'A' THEN '1' ELSE '0'
        END FROM tb_cnl_dip d WHERE d.fs_dip_id = tb_per_scol.fs_scol_dip_id) WHERE fs_scol_doc_ata IS NULL
      )sql");
  esegui("UPDATE tb_per_scol SET fs_scol_doc_ata = '0' WHERE fs_scol_doc_ata IS NULL");
  esegui(R"sql(
        UPDATE tb_per_scol SET fn_scol_ore_cont = CASE fs_scol_doc_ata WHEN '1' THEN 36 ELSE 18 END WHERE
        fn_scol_ore_cont IS NULL
      )sql");
  esegui("UPDATE tb_per_scol SET fn_scol_ore_comp = 0 WHERE fn_scol_ore_comp IS NULL");
  esegui("UPDATE tb_per_scol SET fs_scol_catted = '0' WHERE fs_scol_catted IS NULL");
  esegui(R"sql(
        UPDATE tb_per_scol SET fs_scol_sc_serv = COALESCE((SELECT s.fs_scol_sc_serv FROM tb_per_scol s WHERE
        s.fs_scol_dip_id = tb_per_scol.fs_scol_dip_id AND s.fs_scol_sc_serv IS NOT NULL ORDER BY
        s.fd_scol_ini DESC LIMIT 1), (SELECT fs_scuole_id FROM tb_usr_scuole ORDER BY fs_scuole_ordine <>
        'IC', fs_scuole_id LIMIT 1)) WHERE fs_scol_sc_serv IS NULL
      )sql");
  esegui("UPDATE tb_per_scol SET fs_scol_liv = '' WHERE fs_scol_liv IS NULL");
  esegui("UPDATE tb_per_scol SET fs_scol_pag = '00001' WHERE fs_scol_pag IS NULL");
  esegui("UPDATE tb_per_scol SET fs_scol_note = '' WHERE fs_scol_note IS NULL");

  // The absences: the type and its totals type from the catalogue of absences, the whole period at
  // full pay when no split was given, nothing sent on and no protocol.
  esegui(R"sql(
        UPDATE tb_per_assdip SET fs_assdip_assen = COALESCE((SELECT a.fs_assen_cod FROM tb_per_assen a WHERE
        a.fs_assen_c_tot = tb_per_assdip.fs_assdip_tot_ass ORDER BY a.fs_assen_cod <> a.fs_assen_c_tot,
        a.fs_assen_cod LIMIT 1), fs_assdip_tot_ass) WHERE fs_assdip_assen IS NULL
      )sql");
  esegui(R"sql(
        UPDATE tb_per_assdip SET fs_assdip_tot_ass = COALESCE((SELECT a.fs_assen_c_tot FROM tb_per_assen a
        WHERE a.fs_assen_cod = tb_per_assdip.fs_assdip_assen), fs_assdip_assen) WHERE fs_assdip_tot_ass IS
        NULL
      )sql");
  esegui(R"sql(
        UPDATE tb_per_assdip SET fi_assdip_gg1 = CAST(julianday(fd_assdip_dt_end) -
        julianday(fd_assdip_dt_ini) AS integer) + 1 WHERE fi_assdip_gg1 IS NULL
      )sql");
  esegui("UPDATE tb_per_assdip SET fn_assdip_perc1 = 100 WHERE fn_assdip_perc1 IS NULL");
  esegui(R"sql(
        UPDATE tb_per_assdip SET fi_assdip_gg2 = COALESCE(fi_assdip_gg2, 0), fn_assdip_perc2 =
        COALESCE(fn_assdip_perc2, 0), fi_assdip_gg3 = COALESCE(fi_assdip_gg3, 0), fn_assdip_perc3 =
        COALESCE(fn_assdip_perc3, 0) WHERE fi_assdip_gg2 IS NULL OR fn_assdip_perc2 IS NULL OR fi_assdip_gg3
        IS NULL OR fn_assdip_perc3 IS NULL
      )sql");
  esegui("UPDATE tb_per_assdip SET fs_assdip_prot = '' WHERE fs_assdip_prot IS NULL");
  esegui("UPDATE tb_per_assdip SET fi_assdip_inv_rag = 0 WHERE fi_assdip_inv_rag IS NULL");
  esegui("UPDATE tb_per_assdip SET fi_assdip_comp_acc = 0 WHERE fi_assdip_comp_acc IS NULL");
  esegui("UPDATE tb_per_assdip SET fs_assdip_note = '' WHERE fs_assdip_note IS NULL");

  // The payroll's TFR detail of every month it paid with INPS days, at the school that paid it: the
  // whole month at the post's hours, liquidated under the ordinary pay's code, under the employee's
  // code as the staff records hold it (a summary may keep it without its leading zeros).
  esegui(R"sql(
        INSERT INTO tb_sti_tfr_triv (fi_triv_id, fs_triv_cnl_idk, fs_triv_annok, fs_triv_mesek,
        fs_triv_istl_k, fs_triv_strl, fs_triv_row_i, fd_triv_ini, fd_triv_end, fi_triv_gg, fi_triv_sgg,
        fdc_triv_ore, fdc_triv_sore, fs_triv_liv_id, fs_triv_sc_id, fdc_triv_sti, fdc_triv_iis,
        fdc_triv_t_sti, fdc_triv_t_iis, fdc_triv_altro, fs_triv_ser_utl, fs_triv_inter, fs_triv_liq) SELECT
        (SELECT COALESCE(MAX(fi_triv_id), 0) FROM tb_sti_tfr_triv) + ROW_NUMBER() OVER (ORDER BY m.dip,
        m.anno, m.mese, m.istl, m.strl), m.dip, m.anno, m.mese, m.istl, m.strl, 'R', date(m.anno || '-' ||
        m.mese || '-01'), date(m.anno || '-' || m.mese || '-01', '+1 month', '-1 day'), CAST(strftime('%d',
        date(m.anno || '-' || m.mese || '-01', '+1 month', '-1 day')) AS integer), CAST(strftime('%d',
        date(m.anno || '-' || m.mese || '-01', '+1 month', '-1 day')) AS integer), 18, 18, m.qual, m.istl,
        1500, 45, 125, 3.75, 0, 'S', 'N', '0001' FROM (SELECT COALESCE((SELECT d.fs_dip_id FROM tb_cnl_dip d
        WHERE d.fs_dip_id = r.fs_rst_dip_id), (SELECT d.fs_dip_id FROM tb_cnl_dip d WHERE d.fs_dip_id =
        substr('000000' || r.fs_rst_dip_id, -6)), r.fs_rst_dip_id) AS dip, r.fs_rst_anno AS anno,
        r.fs_rst_mese AS mese, r.fs_rst_istl_id AS istl, MIN(r.fs_rst_strl_id) AS strl,
        MIN(r.fs_rst_qual_id) AS qual FROM tb_sti_rst_mas r WHERE r.fi_rst_g_inps > 0 GROUP BY 1, 2, 3, 4) m
        WHERE NOT EXISTS (SELECT 1 FROM tb_sti_tfr_triv t WHERE t.fs_triv_cnl_idk IN (m.dip, ltrim(m.dip,
        '0')) AND t.fs_triv_annok = m.anno AND t.fs_triv_mesek = m.mese AND t.fs_triv_istl_k = m.istl AND
        t.fs_triv_row_i = 'R')
      )sql");

  // Every school a service or a pay summary names is among the schools, with the order its code
  // tells.
  for (const char* origine : {"SELECT fs_scol_sc_serv AS codice FROM tb_per_scol",
                              "SELECT fs_rst_istl_id AS codice FROM tb_sti_rst_mas"})
    db.execute(
        QStringLiteral("INSERT INTO tb_usr_scuole (fs_scuole_id, fs_scuole_desc, fs_scuole_ordine, "
                       "fs_scuole_cod_mec) SELECT DISTINCT codice, 'ISTITUZIONE SCOLASTICA ' || codice, "
                       "CASE substr(codice, 3, 2) WHEN 'AA' THEN 'AA' WHEN 'EE' THEN 'EE' WHEN 'MM' THEN "
                       "'MM' WHEN 'IC' THEN 'IC' ELSE 'SS' END, codice FROM (%1) WHERE "
                       "COALESCE(codice, '') <> '' AND NOT EXISTS (SELECT 1 FROM tb_usr_scuole s WHERE "
                       "s.fs_scuole_id = codice)")
            .arg(QString::fromLatin1(origine)));

  // The school order of every pay summary is its school's; the weekly hours of every qualification
  // paid are known in every order it was paid in (36 as the contracts of the non-teaching staff).
  esegui(R"sql(
        UPDATE tb_sti_rst_mas SET fs_rst_os = (SELECT s.fs_scuole_ordine FROM tb_usr_scuole s WHERE
        s.fs_scuole_id = tb_sti_rst_mas.fs_rst_istl_id) WHERE fs_rst_os IS NULL
      )sql");
  esegui("UPDATE tb_sti_rst_mas SET fs_rst_os = 'MM' WHERE fs_rst_os IS NULL OR fs_rst_os = ''");
  esegui(R"sql(
        INSERT INTO tb_sti_oreserv (fs_oreserv_liv_id, fs_oreserv_ots_id, fdc_oreserv_ore) SELECT DISTINCT
        r.fs_rst_qual_id, r.fs_rst_os, 36 FROM tb_sti_rst_mas r WHERE r.fs_rst_qual_id IS NOT NULL AND
        r.fs_rst_qual_id <> '' AND NOT EXISTS (SELECT 1 FROM tb_sti_oreserv o WHERE o.fs_oreserv_liv_id =
        r.fs_rst_qual_id AND o.fs_oreserv_ots_id = r.fs_rst_os)
      )sql");

  // Every tutor has the tax code of the name, sex and birth date: a tutor without a birth date was
  // born in the year the id tells, in the municipality of residence when no other is known.
  struct Tutore {
    QString id, cognome, nome, sesso, catastale;
    QDate nascita;
  };
  QList<Tutore> senzaCodice;
  for (platform::db::Recordset rs = db.query(QStringLiteral(
           "SELECT t.fs_tut_cod_id, t.fs_tut_cogn, t.fs_tut_nome, t.fs_tut_sex, t.fd_tut_dtn, "
           "COALESCE(n.fs_comuni_codcat, r.fs_comuni_codcat, 'G478') AS catastale FROM tb_alu_tut t LEFT "
           "JOIN "
           "tb_usr_comuni n ON n.fs_comuni_id = t.fs_tut_cn_id LEFT JOIN tb_usr_comuni r ON r.fs_comuni_id = "
           "t.fs_tut_com_id WHERE TRIM(COALESCE(t.fs_tut_cf, '')) = '' ORDER BY t.fs_tut_cod_id"));
       !rs.eof(); rs.moveNext())
    senzaCodice.append({rs.text(QStringLiteral("fs_tut_cod_id")), rs.text(QStringLiteral("fs_tut_cogn")),
                        rs.text(QStringLiteral("fs_tut_nome")), rs.text(QStringLiteral("fs_tut_sex")),
                        rs.text(QStringLiteral("catastale")),
                        rs.value(QStringLiteral("fd_tut_dtn")).toDate()});
  for (Tutore& t : senzaCodice) {
    if (t.sesso != QLatin1String("F")) t.sesso = QStringLiteral("M");
    if (!t.nascita.isValid()) t.nascita = QDate(1970, 1, 1).addDays(t.id.right(4).toInt() * 37 % 7300);
    db.execute(QStringLiteral("UPDATE tb_alu_tut SET fs_tut_cf = ?, fs_tut_sex = ?, fd_tut_dtn = ? WHERE "
                              "fs_tut_cod_id = ?"),
               {codiceFiscale(t.cognome, t.nome, t.nascita, t.sesso.front(), t.catastale), t.sesso, t.nascita,
                t.id});
  }
}

}  // namespace voved::demo
