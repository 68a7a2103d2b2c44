#include "payroll/liquidations/estensioni.h"
#include "prova_liquidazioni.h"

#include "payroll/letture_stipendi.h"

#include <functional>

namespace prova_liquidazioni {

class DettagliLiquidazioni : public ProvaLiquidazioni {
 protected:
  // The window's detail sections and totals, as the menu gives them.
  static Estensioni_QVSTEXLI estensioniDettagli() {
    const Estensioni_QVSTEXLI p = payroll::liquidations::Estensioni_Predefinite();
    Estensioni_QVSTEXLI e;
    e.Parziali = p.Parziali;
    e.Periodi = p.Periodi;
    e.Tfr = p.Tfr;
    e.Stampa_Totali = p.Stampa_Totali;
    return e;
  }

  // A mode-"X" run of March 2024 to the preview over the surnames ROSSI to ROSSINI, with the general
  // columns and no withholding, the layout `codici` given to element `area`; its lines, each
  // without the fill to the page width.
  QStringList anteprima(std::size_t area, const QString& codici,
                        const std::function<void(QVSTEXLI&)>& prepara = {}) {
    QVSTEXLI& f = apri(QStringLiteral("X"), estensioniDettagli());
    f.dstampa(1).setValue(true);
    f.Da_Mese_Sel.setListIndex(2);
    f.Sposta_Su_Mese.setListIndex(2);
    f.Cod_In.setText(QStringLiteral("ROSSI"));
    f.Cod_Fi.setText(QStringLiteral("ROSSINI"));
    f.St_Riga_TpCo.setValue(0);
    f.Simulazione.setValue(1);
    f.Data_Stampa.setText(QStringLiteral("05/03/2024"));
    f.Arrays.Campi_In_Stampa[1].clear();
    f.Arrays.Campi_In_Stampa[area] = codici;
    if (prepara) prepara(f);
    f.CmdOk.click();
    QStringList tutte = righe(pagineVideo());
    for (QString& riga : tutte) {
      if (riga.endsWith(QLatin1Char('|'))) riga.chop(1);
      while (riga.endsWith(QLatin1Char(' '))) riga.chop(1);
    }
    return tutte;
  }

  // The key of the one pay summary of March 2024 over ROSSI to ROSSINI: employee, school, structure.
  QVariantList chiaveMarzo() {
    platform::db::Recordset rs = ambiente().connessione().query(QStringLiteral(
        "SELECT fs_rst_dip_id, fs_rst_istl_id, fs_rst_strl_id FROM tb_sti_rst_mas WHERE fs_rst_anno = '2024' AND "
        "fs_rst_mese = '03' ORDER BY fs_rst_dip_id, fs_rst_istl_id, fs_rst_strl_id"));
    for (; !rs.eof(); rs.moveNext()) {
      QString nome;
      payroll::Leggi_Id_Dipendente(ambiente(), rs.text(QStringLiteral("fs_rst_dip_id")), nome, 0);
      if (nome.startsWith(QStringLiteral("ROSSINI")))
        return {rs.value(QStringLiteral("fs_rst_dip_id")), rs.value(QStringLiteral("fs_rst_istl_id")),
                rs.value(QStringLiteral("fs_rst_strl_id"))};
    }
    ADD_FAILURE() << "nessun riepilogo di marzo";
    return {QString(), QString(), QString()};
  }

  // Hand-made rows under that summary: salary items, service periods and TFR details, each with
  // rows of other months, schools or structures that the section leaves out; and a second summary
  // of the same employee in March, on a structure read before it, that has no detail row at all.
  void fixture() {
    const QVariantList k = chiaveMarzo();
    const QVariant dip = k.at(0), scuola = k.at(1), strl = k.at(2);
    const QVariant nullo;
    for (const char* t : {"DELETE FROM tb_sti_rsp_voci WHERE fs_rpvo_dip_id = ?",
                          "DELETE FROM tb_sti_rst_per WHERE fs_rtpe_dip_id = ?",
                          "DELETE FROM tb_sti_tfr_triv WHERE fs_triv_cnl_idk = ?"})
      esegui(QString::fromLatin1(t), {dip});
    const auto voce = [&](int id, QVariant mese, QVariant sc, const char* codice, QVariant importo, double giorni,
                          double riduzione) {
      esegui(QStringLiteral("INSERT INTO tb_sti_rsp_voci (fi_rpvo_id, fs_rpvo_dip_id, fs_rpvo_anno, fs_rpvo_mese, "
                            "fs_rpvo_ist_liq, fs_rpvo_strl_id, fs_rpvo_voce_id, fdc_rpvo_imp, fdc_rpvo_gg_ore, "
                            "fdc_rpvo_imp_rid, fs_rpvo_scad) VALUES (?, ?, '2024', ?, ?, ?, ?, ?, ?, ?, NULL)"),
             {900000 + id, dip, mese, sc, strl, QString::fromLatin1(codice), importo, giorni, riduzione});
    };
    voce(1, QStringLiteral("03"), scuola, "0003", 300.0, 30, 0);
    voce(2, QStringLiteral("03"), scuola, "0001", 1500.0, 30, 12.5);
    voce(3, QStringLiteral("04"), scuola, "0001", 1600.0, 30, 0);
    voce(4, QStringLiteral("03"), QStringLiteral("ALTRA"), "0001", 99.0, 30, 0);
    voce(5, QStringLiteral("03"), scuola, "0005", 0.0, 4, 0);
    voce(6, QStringLiteral("03"), nullo, "0003", 40.0, 2, 0);
    const auto periodo = [&](int id, QVariant mese, QVariant struttura, int giorni, const char* cat) {
      esegui(QStringLiteral("INSERT INTO tb_sti_rst_per (fs_rtpe_per_id, fs_rtpe_dip_id, fs_rtpe_anno, fs_rtpe_mese, "
                            "fs_rtpe_ist_liq, fs_rtpe_strl_id, fi_rtpe_gg, fdc_rtpe_ore, fdc_rtpe_su_ore, fs_rtpe_cat, "
                            "fs_rtpe_ass_id, fs_rtpe_nota, fs_rtpe_liv_id, fs_rtpe_sc_id) VALUES (?, ?, '2024', ?, ?, "
                            "?, ?, 18, 18, ?, NULL, 'NOTA', NULL, ?)"),
             {900000 + id, dip, mese, scuola, struttura, giorni, QString::fromLatin1(cat), scuola});
    };
    periodo(1, QStringLiteral("03"), strl, 10, "S");
    periodo(2, QStringLiteral("03"), strl, 12, "N");
    periodo(3, QStringLiteral("03"), QStringLiteral("9999"), 5, "S");
    periodo(4, QStringLiteral("02"), strl, 7, "S");
    const auto tfr = [&](int id, const char* inizio, QVariant mese, const char* chi, QVariant sc, const char* utile,
                         double stipendio, double iis, double altro) {
      esegui(QStringLiteral("INSERT INTO tb_sti_tfr_triv (fi_triv_id, fs_triv_cnl_idk, fs_triv_annok, fs_triv_mesek, "
                            "fs_triv_istl_k, fs_triv_strl, fs_triv_row_i, fd_triv_ini, fd_triv_end, fi_triv_gg, "
                            "fi_triv_sgg, fs_triv_sc_id, fdc_triv_sti, fdc_triv_iis, fdc_triv_t_sti, fdc_triv_t_iis, "
                            "fdc_triv_altro, fs_triv_ser_utl) VALUES (?, ?, '2024', ?, ?, ?, ?, ?, ?, 10, 10, ?, ?, ?, "
                            "10, 5, ?, ?)"),
             {900000 + id, dip, mese, sc, strl, QString::fromLatin1(chi), QString::fromLatin1(inizio),
              QString::fromLatin1(inizio), sc, stipendio, iis, altro, QString::fromLatin1(utile)});
    };
    tfr(1, "2024-03-11", QStringLiteral("03"), "R", scuola, "S", 1000.0, 300.0, 20.0);
    tfr(2, "2024-03-01", QStringLiteral("03"), "U", QStringLiteral("ALTRA"), "N", 200.0, 50.0, 0.0);
    tfr(3, "2024-03-21", QStringLiteral("03"), "R", QStringLiteral("ALTRA"), "S", 99.0, 99.0, 99.0);
    tfr(4, "2024-02-01", QStringLiteral("02"), "R", scuola, "S", 88.0, 88.0, 88.0);
    // The second summary: a structure that sorts before the first.
    esegui(QStringLiteral("CREATE TEMP TABLE copia_riepilogo AS SELECT * FROM tb_sti_rst_mas WHERE fs_rst_dip_id = ? "
                          "AND fs_rst_anno = '2024' AND fs_rst_mese = '03' AND fs_rst_istl_id = ? AND fs_rst_strl_id = ?"),
           {dip, scuola, strl});
    esegui(QStringLiteral("UPDATE copia_riepilogo SET fs_rst_strl_id = '0'"));
    esegui(QStringLiteral("INSERT INTO tb_sti_rst_mas SELECT * FROM copia_riepilogo"));
    esegui(QStringLiteral("DROP TABLE copia_riepilogo"));
  }

  QString messaggi() {
    QString testo;
    for (const auto& m : host().messages()) testo += m.text + QLatin1Char('\n');
    return testo;
  }
};

// Each section from an injected layout, on the demo's March: its lines under the pay summaries'
// columns and its totals.
TEST_F(DettagliLiquidazioni, AnteprimaDelleSezioni) {
  fixture();
  const struct {
    std::size_t area;
    const char* codici;
    const char* oro;
    bool separazione;
  } casi[] = {
      {3, "00010302", "voci.txt", false},
      // The summary that prints nothing gets no rule line either.
      {3, "00010302", "voci_separazione.txt", true},
      {3, "0708101314", "liquidazioni.txt", false},
      {4, "00010203", "periodi.txt", false},
      {5, "0003051011221824", "tfr_colonne.txt", false},
      {5, "0003050922", "tfr_somma.txt", false},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.oro);
    const std::size_t prima = host().messages().size();
    const QStringList r = anteprima(c.area, QString::fromLatin1(c.codici),
                                    [&c](QVSTEXLI& f) { f.Riga_Sep.setValue(c.separazione ? 1 : 0); });
    ASSERT_FALSE(r.isEmpty());
    EXPECT_EQ(host().messages().size(), prima) << messaggi().toStdString();
    confrontaOro(QStringLiteral("dettagli"), QString::fromLatin1(c.oro), r);
  }
}

}  // namespace prova_liquidazioni
