// The attendance print window on the demo database: its load (parameters, default rows, lists),
// the print kind switch, the year, month and period, the separator, the punch selections and the
// carry-over proposal.

#include "attendance/prints/qvorstfp.h"

#include "../finestre/prova_finestre.h"
#include "attendance/finestre/parstfp.h"
#include "attendance/prints/parametri_area.h"
#include "platform/ini/ini.h"
#include "shell/globali.h"

namespace {

using attendance::prints::QVORSTFP;
namespace mb = platform::mb;

class FinestraStampaPresenze : public prova_presenze::ProvaFinestre {
 protected:
  QVORSTFP& apriStampa() { return apri<QVORSTFP>(); }
  void impostaIni(const QString& chiave, const QString& valore) {
    platform::ini::writeString(shell::File_Ini_Condiviso(ambiente()),
                               attendance::prints::Sezione_Parametri_Stampa, chiave, valore);
  }
  // Chooses a print kind as the person does.
  static void scegliTipo(QVORSTFP& f, int tipo) {
    ASSERT_TRUE(f.Sce_St(tipo).enabled()) << tipo;
    ASSERT_TRUE(f.Sce_St(tipo).click());
  }
  // Types the text over the field's own (an empty text clears it) and leaves it.
  static void scrivi(platform::TextField& campo, const QString& testo, platform::Control& dopo) {
    ASSERT_TRUE(campo.focus());
    campo.selectAll();
    if (testo.isEmpty())
      campo.edit(testo);
    else
      campo.type(testo);
    dopo.focus();
  }
};

TEST_F(FinestraStampaPresenze, AllAperturaMostraIFogliDelMeseCorrente) {
  QVORSTFP& f = apriStampa();
  EXPECT_TRUE(host().messages().empty()) << host().messageTexts().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(f.caption(), QStringLiteral("STAMPA FOGLI PRESENZA"));
  EXPECT_EQ(shell::globali(ambiente()).Cod_Area, QStringLiteral("PER"));
  EXPECT_EQ(shell::globali(ambiente()).Cod_Programma, QStringLiteral("202"));
  EXPECT_TRUE(f.Sce_St(0).value());
  EXPECT_TRUE(f.Sce_St(1).enabled());
  // The punch listings open with the punch count, the notes listing always.
  EXPECT_TRUE(f.Conta_Timb.isTicked());
  EXPECT_TRUE(f.Sce_St(2).enabled());
  EXPECT_TRUE(f.Sce_St(3).enabled());
  EXPECT_TRUE(f.Sce_St(4).enabled());
  EXPECT_EQ(f.Anno_Sel.text(), shell::globali(ambiente()).Anno_Selezionato);
  EXPECT_EQ(f.Mese_Sel.listCount(), 12);
  EXPECT_EQ(f.Mese_Sel.text(), QStringLiteral("GENNAIO"));  // the tests' clock: 15/01/2025
  EXPECT_EQ(f.Data_Stampa.text(), QStringLiteral("15/01/2025"));
  const QString anno = f.Anno_Sel.text();
  EXPECT_EQ(f.Dt(0).text(), QStringLiteral("01/01/") + anno);
  EXPECT_EQ(f.Dt(1).text(), QStringLiteral("31/01/") + anno);
  EXPECT_EQ(f.Stato.Dt_In_T, anno + QStringLiteral("0101"));
  EXPECT_EQ(f.Stato.Dt_Fi_T, anno + QStringLiteral("0131"));
  EXPECT_FALSE(f.Dt(0).enabled());
  EXPECT_FALSE(f.Dt(1).enabled());
  EXPECT_TRUE(f.Stampa_Riepilogo_Ferie.isTicked());
  EXPECT_TRUE(f.Stampa_Riepilogo_Ferie.enabled());
  EXPECT_TRUE(f.St_Note.isTicked());
  EXPECT_FALSE(f.Rip_Saldo.enabled());
  EXPECT_TRUE(f.Sospesi.isTicked());
  EXPECT_TRUE(f.Conta_Timb.isTicked());
  EXPECT_TRUE(f.Conta_Timb.enabled());
  for (platform::TextBox* c : {&f.Id_Op, &f.Segno, &f.Id_Ora, &f.T_EU}) {
    EXPECT_TRUE(c->text().isEmpty()) << c->name().toStdString();
    EXPECT_FALSE(c->enabled()) << c->name().toStdString();
  }
  EXPECT_FALSE(f.T_EU.visible());
  EXPECT_FALSE(f.Solo_Da_Utente.enabled());
  EXPECT_TRUE(f.dstampa(0).value());
  EXPECT_EQ(f.Sep_Campo.text(), QStringLiteral("124"));
  EXPECT_FALSE(f.Sep_Campo.enabled());
  EXPECT_EQ(f.Stato.Br, QStringLiteral("|"));
  EXPECT_FALSE(f.Nome_Stampante.caption().isEmpty());
  EXPECT_TRUE(f.Tp_st(0).value());
  EXPECT_EQ(f.Stato.Scelta_P, 1);

  // The parameters of the demo.
  EXPECT_EQ(f.Stato.m.Min_Comporto, 10);
  EXPECT_EQ(f.Stato.m.Cod_Saldo_Crediti, QStringLiteral("SICL"));
  EXPECT_EQ(f.Stato.m.Cod_Saldo_Debiti, QStringLiteral("SIDL"));
  EXPECT_EQ(f.Stato.m.Cod_Crediti_Detr, QStringLiteral("OSP"));
  EXPECT_EQ(f.Stato.m.Cod_Sede_Orari, QStringLiteral("0001"));
  EXPECT_EQ(f.Stato.m.Cod_Rip_Com, QStringLiteral("RC"));
  EXPECT_TRUE(f.Stato.m.Flg_Comp_su_Fless);
  EXPECT_EQ(f.Stato.m.Parametri_Form.value(2),
            QStringLiteral("Il debito orario va recuperato entro i due mesi successivi."));
  EXPECT_EQ(f.Stato.m.Data_In_Lett.right(4), QStringLiteral("0901"));
  EXPECT_EQ(f.Stato.m.Giorni_Mesi[2].toInt(), QDate(anno.toInt(), 2, 1).daysInMonth());

  // Lists: an empty entry first; no pay grade of arrears; sites "id - tipo - nome - cod_mec".
  EXPECT_EQ(f.Scuola_Sel.list(0), QString());
  EXPECT_GT(f.Scuola_Sel.listCount(), 1);
  EXPECT_EQ(f.Scuola_Sel.list(1).count(QStringLiteral(" - ")), 3);
  EXPECT_EQ(f.Qualifica_Sel.list(0), QString());
  EXPECT_EQ(f.Tipo_Nomina_Sel.list(0), QString());
  EXPECT_GT(f.Tipo_Nomina_Sel.listCount(), 1);
  const int arretrati =
      conta(QStringLiteral("SELECT COUNT(*) FROM tb_cnl_cod_liv WHERE UPPER(fs_liv_desc) LIKE 'ARRETRATI%'"));
  const int qualifiche = conta(QStringLiteral("SELECT COUNT(*) FROM tb_cnl_cod_liv"));
  EXPECT_EQ(f.Qualifica_Sel.listCount(), 1 + qualifiche - arretrati);
  for (int i = 1; i < f.Qualifica_Sel.listCount(); ++i)
    EXPECT_FALSE(f.Qualifica_Sel.list(i)
                     .section(QStringLiteral(" - "), 1)
                     .toUpper()
                     .startsWith(QLatin1String("ARRETRATI")));
}

TEST_F(FinestraStampaPresenze, LeQualificheDiArretratiNonSonoInElenco) {
  db().execute(QStringLiteral(
      "INSERT INTO tb_cnl_cod_liv (fs_liv_id, fs_liv_desc) VALUES ('Z1', 'arretrati contrattuali'), "
      "('Z2', 'ARRETRATI 2024'), ('Z3', 'Collaboratore arretrati')"));
  QVORSTFP& f = apriStampa();
  EXPECT_EQ(f.Qualifica_Sel.findItem(QStringLiteral("Z1 - arretrati contrattuali")), -1);
  EXPECT_EQ(f.Qualifica_Sel.findItem(QStringLiteral("Z2 - ARRETRATI 2024")), -1);
  EXPECT_GT(f.Qualifica_Sel.findItem(QStringLiteral("Z3 - Collaboratore arretrati")), 0);
}

TEST_F(FinestraStampaPresenze, SenzaRigheDiParametriLeScriveEMostraIParametri) {
  db().execute(QStringLiteral("DELETE FROM tb_peo_parm"));
  db().execute(QStringLiteral("DELETE FROM tb_peo_parm_brondal"));
  bool mostrato = false;
  host().onModal<attendance::ParStFp>(QStringLiteral("ParStFp"), [&](attendance::ParStFp& p) {
    mostrato = true;
    // Both rows are there while the dialog shows them.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM tb_peo_parm WHERE fs_parm_id = '0001'")), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM tb_peo_parm_brondal WHERE fs_parm_id = '0001'")), 1);
    host().answerMessage(mb::Ok, QStringLiteral("obbligatoria"));
    host().answerMessage(mb::Yes, QStringLiteral("Chiudere senza salvare"));
    p.host().closeForm(p, platform::UnloadMode::ControlMenu);
  });
  QVORSTFP& f = apriStampa();
  EXPECT_TRUE(mostrato);
  EXPECT_EQ(valore(QStringLiteral("SELECT fs_parm_att_lt FROM tb_peo_parm_brondal")).toString(),
            QStringLiteral("1"));
  EXPECT_EQ(valore(QStringLiteral("SELECT fs_parm_cod_sc FROM tb_peo_parm_brondal")).toString(),
            QStringLiteral("0001"));
  // No start date: 1 September of the year in the window.
  EXPECT_EQ(f.Stato.m.Data_In_Lett, f.Anno_Sel.text() + QStringLiteral("0901"));
  EXPECT_EQ(f.Stato.m.Min_Comporto, 0);
  EXPECT_TRUE(f.Conta_Timb.isTicked());
}

TEST_F(FinestraStampaPresenze, IParametriDellAreaEleImpostazioni) {
  db().execute(QStringLiteral(
      "UPDATE tb_peo_parm SET ft_parm_min_addp = '1900-01-01 00:07:00', fd_parm_ini_per = NULL"));
  db().execute(QStringLiteral("UPDATE tb_peo_parm_brondal SET fs_parm_att_lt = '0', fs_parm_Nota_1 = NULL"));
  db().execute(QStringLiteral("DELETE FROM tb_per_firme"));
  impostaIni(QStringLiteral("Totali_Assenze_da_Conteggiare"), QStringLiteral("PR   COAP"));
  impostaIni(QStringLiteral("Permessi_Da_Ignorare"), QStringLiteral("ALTRPE08"));
  impostaIni(QStringLiteral("Proponi_Ata_Docenti"), QStringLiteral("2"));
  QVORSTFP& f = apriStampa();
  EXPECT_EQ(f.Stato.m.Min_Comporto, 7);
  EXPECT_EQ(f.Stato.m.Data_In_Lett, f.Anno_Sel.text() + QStringLiteral("0901"));
  // Read without a signer too.
  EXPECT_EQ(f.Stato.m.Totali_Assenze_da_Conteggiare, QStringLiteral("PR   COAP "));
  EXPECT_EQ(f.Stato.m.Permessi_Da_Ignorare, QStringLiteral("ALTRPE08"));
  EXPECT_TRUE(f.Tp_st(2).value());
  EXPECT_EQ(f.Stato.Scelta_P, 3);
  EXPECT_TRUE(f.Stato.Firma_Nome.isEmpty());
  // A Null note keeps what was there.
  EXPECT_TRUE(f.Stato.m.Parametri_Form.value(0).isEmpty());
  EXPECT_FALSE(f.Stato.m.Parametri_Form.value(1).isEmpty());
  // No time clocks: no punch count, no hand-entry selection.
  EXPECT_FALSE(f.Conta_Timb.isTicked());
  EXPECT_FALSE(f.Conta_Timb.enabled());
  EXPECT_FALSE(f.Solo_Da_Utente.enabled());
  EXPECT_FALSE(f.Sce_St(2).enabled());
  EXPECT_FALSE(f.Sce_St(3).enabled());
}

TEST_F(FinestraStampaPresenze, LaCategoriaPropostaFuoriIntervalloEAtaEIlFirmatarioSiLegge) {
  db().execute(
      QStringLiteral("INSERT INTO tb_per_firme (fs_firme_id, fs_firme_desc, fs_firme_nome) VALUES "
                     "('0002', 'IL DIRETTORE DEI S.G.A.', 'Maria Rossi')"));
  impostaIni(QStringLiteral("Proponi_Ata_Docenti"), QStringLiteral("7"));
  QVORSTFP& f = apriStampa();
  EXPECT_TRUE(host().messages().empty());
  EXPECT_TRUE(f.Tp_st(0).value());
  EXPECT_EQ(f.Stato.Scelta_P, 1);
  EXPECT_EQ(f.Stato.Firma_Desc, QStringLiteral("IL DIRETTORE DEI S.G.A."));
  EXPECT_EQ(f.Stato.Firma_Nome, QStringLiteral("Maria Rossi"));
  f.Tp_st(1).click();
  EXPECT_EQ(f.Stato.Scelta_P, 2);
}

// The states of the controls that the print kind switch sets, kind by kind.
TEST_F(FinestraStampaPresenze, IlCambioDelTipoDiStampa) {
  QVORSTFP& f = apriStampa();
  struct Atteso {
    bool ferieTick, ferieAbil, tuttoAbil, campiAbil, dateAbil, contaAbil, utenteAbil, noteTick, noteAbil,
        ripresaAbil, pilotaAbil, filtroAbil, euVisibile;
    const char* etichetta;
  };
  const Atteso attesi[] = {
      {true, true, false, false, false, true, false, true, true, false, true, false, false, nullptr},
      {false, false, false, false, false, true, false, false, false, true, true, false, false, nullptr},
      {false, false, true, true, true, false, true, false, false, false, true, false, true,
       "Scelta Tipo Timbrature (E-U)"},
      {false, false, true, true, true, false, true, false, false, false, false, false, true,
       "Scelta Tipo Timbrature (E-U)"},
      {false, false, false, true, true, false, true, false, false, false, false, true, true,
       "Scelta Tipo Rilevazione(U-R-N-T)"},
  };
  for (const int tipo : {2, 0, 4, 1, 3, 0}) {
    scegliTipo(f, tipo);
    const Atteso& a = attesi[tipo];
    SCOPED_TRACE(tipo);
    EXPECT_EQ(f.Stampa_Riepilogo_Ferie.isTicked(), a.ferieTick);
    EXPECT_EQ(f.Stampa_Riepilogo_Ferie.enabled(), a.ferieAbil);
    EXPECT_EQ(f.Stampa_Tutto.enabled(), a.tuttoAbil);
    EXPECT_EQ(f.Id_Op.enabled(), a.campiAbil);
    EXPECT_EQ(f.Segno.enabled(), a.campiAbil);
    EXPECT_EQ(f.Cod_Op.enabled(), a.campiAbil);
    EXPECT_EQ(f.Dt(0).enabled(), a.dateAbil);
    EXPECT_EQ(f.Conta_Timb.enabled(), a.contaAbil);
    EXPECT_EQ(f.Solo_Da_Utente.enabled(), a.utenteAbil);
    EXPECT_EQ(f.St_Note.isTicked(), a.noteTick);
    EXPECT_EQ(f.St_Note.enabled(), a.noteAbil);
    EXPECT_FALSE(f.Rip_Saldo.isTicked());
    EXPECT_EQ(f.Rip_Saldo.enabled(), a.ripresaAbil);
    EXPECT_EQ(f.Pilota.enabled(), a.pilotaAbil);
    EXPECT_EQ(f.Filtro_su_Nota.enabled(), a.filtroAbil);
    EXPECT_EQ(f.T_EU.visible(), a.euVisibile);
    if (a.etichetta != nullptr) {
      EXPECT_EQ(f.Lb_Tp_T.caption(), QString::fromUtf8(a.etichetta));
    }
    if (tipo <= 1) {
      EXPECT_EQ(f.Incoerenze.isTicked(), tipo == 1);
    }
  }
}

TEST_F(FinestraStampaPresenze, ICampiDelleTimbratureSiSvuotanoTornandoAiFogli) {
  QVORSTFP& f = apriStampa();
  scegliTipo(f, 2);
  f.Stampa_Tutto.tick();
  scrivi(f.Segno, QStringLiteral("=<"), f.Id_Ora);
  scrivi(f.Id_Ora, QStringLiteral("830"), f.T_EU);
  EXPECT_EQ(f.Id_Ora.text(), QStringLiteral("08:30"));
  scrivi(f.T_EU, QStringLiteral("u"),
         f.Filtro_su_Nota.enabled() ? static_cast<platform::Control&>(f.Filtro_su_Nota)
                                    : static_cast<platform::Control&>(f.Dt(0)));
  EXPECT_EQ(f.T_EU.text(), QStringLiteral("U"));
  // To kind 4 the "no checks" box stays ticked but closed.
  scegliTipo(f, 4);
  EXPECT_TRUE(f.Stampa_Tutto.isTicked());
  EXPECT_FALSE(f.Stampa_Tutto.enabled());
  EXPECT_EQ(f.Segno.text(), QStringLiteral("=<"));
  scegliTipo(f, 0);
  EXPECT_TRUE(f.Segno.text().isEmpty());
  EXPECT_TRUE(f.Id_Ora.text().isEmpty());
  EXPECT_TRUE(f.T_EU.text().isEmpty());
  EXPECT_FALSE(f.Stampa_Tutto.isTicked());
  scegliTipo(f, 2);
  EXPECT_TRUE(f.Segno.text().isEmpty());
  // Kind 3 unticks the confirmation box; back on kind 2 it is open again, unticked.
  f.Pilota.tick();
  scegliTipo(f, 3);
  EXPECT_FALSE(f.Pilota.isTicked());
  scegliTipo(f, 2);
  EXPECT_TRUE(f.Pilota.enabled());
  EXPECT_FALSE(f.Pilota.isTicked());
}

TEST_F(FinestraStampaPresenze, LOraSiScriveHhMmOSiRifiuta) {
  QVORSTFP& f = apriStampa();
  scegliTipo(f, 2);
  scrivi(f.Segno, QStringLiteral("<>"), f.Id_Ora);
  EXPECT_TRUE(f.Id_Ora.enabled());
  scrivi(f.Id_Ora, QStringLiteral("8:30"), f.T_EU);
  EXPECT_EQ(f.Id_Ora.text(), QStringLiteral("08:30"));
  host().answerMessage(mb::Ok, QStringLiteral("Indicare l'ora nel formato hh:mm"));
  scrivi(f.Id_Ora, QStringLiteral("8.30"), f.T_EU);
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(host().messages()[0].text, QStringLiteral("Indicare l'ora nel formato hh:mm"));
  EXPECT_EQ(host().messages()[0].style & 0x70, mb::Information);
  EXPECT_EQ(host().messages()[0].title, QStringLiteral("STAMPA FOGLI PRESENZA"));
  EXPECT_TRUE(f.Id_Ora.hasFocus());
  // An hour without a sign sends the focus to the sign; emptying the sign empties the hour.
  scrivi(f.Id_Ora, QStringLiteral("1200"), f.T_EU);
  EXPECT_EQ(f.Id_Ora.text(), QStringLiteral("12:00"));
  EXPECT_TRUE(f.Passa_Ora(QStringLiteral("11:59")));
  EXPECT_FALSE(f.Passa_Ora(QStringLiteral("12:00")));
  scrivi(f.Segno, QString(), f.T_EU);
  EXPECT_TRUE(f.Id_Ora.text().isEmpty());
  EXPECT_FALSE(f.Id_Ora.enabled());
  // A wrong sign keeps the focus, with no message.
  scrivi(f.Segno, QStringLiteral("=="), f.T_EU);
  EXPECT_TRUE(f.Segno.hasFocus());
  EXPECT_EQ(host().messages().size(), 1u);
}

TEST_F(FinestraStampaPresenze, LaLetteraDelTipoDiTimbratura) {
  QVORSTFP& f = apriStampa();
  scegliTipo(f, 2);
  scrivi(f.T_EU, QStringLiteral("N"), f.Dt(0));
  EXPECT_TRUE(f.T_EU.text().isEmpty());
  EXPECT_TRUE(f.T_EU.hasFocus());
  scegliTipo(f, 4);
  scrivi(f.T_EU, QStringLiteral("E"), f.Dt(0));
  EXPECT_TRUE(f.T_EU.text().isEmpty());
  scrivi(f.T_EU, QStringLiteral("n"), f.Dt(0));
  EXPECT_EQ(f.T_EU.text(), QStringLiteral("N"));
  EXPECT_TRUE(f.No_Prese_In_Carico.enabled());
  scrivi(f.T_EU, QStringLiteral("T"), f.Dt(0));
  EXPECT_FALSE(f.No_Prese_In_Carico.enabled());
  EXPECT_EQ(f.Solo_Da_Utente.caption(), QStringLiteral("Solo Telefonate verso Cellurari   "));
  scrivi(f.T_EU, QStringLiteral("U"), f.Dt(0));
  EXPECT_EQ(f.Solo_Da_Utente.caption(), QStringLiteral("Solo Scritture inserite da Utente "));
  // The searched text in capitals.
  scrivi(f.Filtro_su_Nota, QStringLiteral("ritardo treno  "), f.Dt(0));
  EXPECT_EQ(f.Filtro_su_Nota.text(), QStringLiteral("RITARDO TRENO"));
}

TEST_F(FinestraStampaPresenze, IlMeseEIlPeriodo) {
  QVORSTFP& f = apriStampa();
  const QString daPrima = f.Dt(0).text();
  scrivi(f.Anno_Sel, QStringLiteral("2024"), f.Cod_In);
  // The new year changes the month lengths only.
  EXPECT_EQ(f.Stato.m.Giorni_Mesi[2], QStringLiteral("29"));
  EXPECT_EQ(f.Dt(0).text(), daPrima);
  f.Mese_Sel.choose(1);
  EXPECT_EQ(f.Dt(0).text(), QStringLiteral("01/02/2024"));
  EXPECT_EQ(f.Dt(1).text(), QStringLiteral("29/02/2024"));
  EXPECT_EQ(f.Stato.Dt_Fi_T, QStringLiteral("20240229"));
  scrivi(f.Anno_Sel, QStringLiteral("2023"), f.Cod_In);
  f.Mese_Sel.choose(1);
  EXPECT_EQ(f.Dt(1).text(), QStringLiteral("28/02/2023"));
  // Typed dates: the end before the start is told; the period keeps the new end.
  scegliTipo(f, 2);
  scrivi(f.Dt(0), QStringLiteral("15/02/2023"), f.Dt(1));
  host().answerMessage(mb::Ok, QStringLiteral("La Data di Fine del periodo"));
  scrivi(f.Dt(1), QStringLiteral("10/02/2023"), f.Id_Op);
  EXPECT_EQ(host().messages().size(), 1u);
  EXPECT_TRUE(f.Dt(0).hasFocus());
  EXPECT_EQ(f.Stato.Dt_In_T, QStringLiteral("20230215"));
  EXPECT_EQ(f.Stato.Dt_Fi_T, QStringLiteral("20230210"));
  scrivi(f.Dt(1), QStringLiteral("15/02/2023"), f.Id_Op);
  EXPECT_EQ(host().messages().size(), 1u);
  // Emptying the surname empties the name and moves to the month.
  scrivi(f.Cod_In, QStringLiteral("rossi "), f.Cod_Fi);
  EXPECT_EQ(f.Cod_In.text(), QStringLiteral("ROSSI"));
  scrivi(f.Cod_Fi, QStringLiteral("mario"), f.Cod_In);
  EXPECT_EQ(f.Cod_Fi.text(), QStringLiteral("MARIO"));
  scrivi(f.Cod_In, QString(), f.Cod_Fi);
  EXPECT_TRUE(f.Cod_Fi.text().isEmpty());
  EXPECT_TRUE(f.Mese_Sel.hasFocus());
}

TEST_F(FinestraStampaPresenze, IlSeparatoreDelFile) {
  QVORSTFP& f = apriStampa();
  f.dstampa(2).click();
  EXPECT_TRUE(f.Sep_Campo.enabled());
  EXPECT_FALSE(f.scegli.enabled());
  const struct {
    const char* testo;
    const char* br;  // nullptr: refused
  } casi[] = {{"9", "\t"}, {"", "|"}, {"256", nullptr}, {"59", ";"}, {"10", nullptr}};
  for (const auto& c : casi) {
    const QString prima = f.Stato.Br;
    const std::size_t messaggi = host().messages().size();
    if (c.br == nullptr) host().answerMessage(mb::Ok, QStringLiteral("Valore non ammesso."));
    scrivi(f.Sep_Campo, QString::fromLatin1(c.testo), f.CmdOk);
    if (c.br == nullptr) {
      ASSERT_EQ(host().messages().size(), messaggi + 1) << c.testo;
      EXPECT_EQ(host().messages().back().title, QStringLiteral("Errore"));
      EXPECT_EQ(f.Stato.Br, prima);
      EXPECT_TRUE(f.Sep_Campo.hasFocus());
    } else {
      EXPECT_EQ(host().messages().size(), messaggi) << c.testo;
      EXPECT_EQ(f.Stato.Br, QString::fromLatin1(c.br)) << c.testo;
    }
  }
  // A "-" cannot be typed; pasted, -1 is refused too.
  host().answerMessage(mb::Ok, QStringLiteral("Valore non ammesso."));
  ASSERT_TRUE(f.Sep_Campo.edit(QStringLiteral("-1")));
  f.CmdOk.focus();
  EXPECT_TRUE(f.Sep_Campo.hasFocus());
  EXPECT_EQ(f.Stato.Br, QStringLiteral(";"));
  scrivi(f.Sep_Campo, QStringLiteral("124"), f.CmdOk);
  f.dstampa(1).click();
  EXPECT_FALSE(f.Sep_Campo.enabled());
  EXPECT_FALSE(f.scegli.enabled());
  f.dstampa(0).click();
  EXPECT_TRUE(f.scegli.enabled());
}

TEST_F(FinestraStampaPresenze, LaRipresaSaldiProponeLaDataEBloccaICampi) {
  db().execute(QStringLiteral("UPDATE tb_peo_parm SET fd_parm_ini_per = '2023-09-01 00:00:00'"));
  QVORSTFP& f = apriStampa();
  EXPECT_EQ(f.Stato.m.Data_In_Lett, QStringLiteral("20230901"));
  scegliTipo(f, 1);
  scrivi(f.Cod_In, QStringLiteral("ROSSI"), f.Cod_Fi);
  f.Pilota.tick();
  f.Rip_Saldo.tick();
  EXPECT_EQ(f.Lb_Dt.caption(), QStringLiteral("Data Ripresa Saldi"));
  EXPECT_EQ(f.Data_Stampa.text(), QStringLiteral("01/09/2024"));
  EXPECT_EQ(f.Anno_Sel.text(), QStringLiteral("2024"));
  EXPECT_EQ(f.Mese_Sel.text(), QStringLiteral("AGOSTO"));
  EXPECT_EQ(f.Dt(0).text(), QStringLiteral("01/08/2024"));
  EXPECT_EQ(f.Dt(1).text(), QStringLiteral("31/08/2024"));
  for (platform::Control* c : std::initializer_list<platform::Control*>{
           &f.Cod_In, &f.Cod_Fi, &f.Anno_Sel, &f.Data_Stampa, &f.Mese_Sel, &f.Pilota})
    EXPECT_FALSE(c->enabled()) << c->name().toStdString();
  EXPECT_TRUE(f.Cod_In.text().isEmpty());
  EXPECT_FALSE(f.Pilota.isTicked());
  // Unticked: today's date back, the fields open, year and month as proposed, the box as it was.
  f.Rip_Saldo.click();
  EXPECT_EQ(f.Lb_Dt.caption(), QStringLiteral("Data Di Stampa"));
  EXPECT_EQ(f.Data_Stampa.text(), QStringLiteral("15/01/2025"));
  EXPECT_EQ(f.Anno_Sel.text(), QStringLiteral("2024"));
  EXPECT_EQ(f.Mese_Sel.text(), QStringLiteral("AGOSTO"));
  for (platform::Control* c : std::initializer_list<platform::Control*>{
           &f.Cod_In, &f.Cod_Fi, &f.Anno_Sel, &f.Data_Stampa, &f.Mese_Sel, &f.Pilota})
    EXPECT_TRUE(c->enabled()) << c->name().toStdString();
  EXPECT_TRUE(f.Pilota.isTicked());
  // Any print kind unticks it and gives the fields back.
  f.Rip_Saldo.tick();
  scegliTipo(f, 1);
  EXPECT_FALSE(f.Rip_Saldo.isTicked());
  EXPECT_TRUE(f.Mese_Sel.enabled());
  EXPECT_EQ(f.Data_Stampa.text(), QStringLiteral("15/01/2025"));
}

TEST_F(FinestraStampaPresenze, LaRipresaSaldiDiGennaioProponeDicembreDellAnnoPrima) {
  db().execute(QStringLiteral("UPDATE tb_peo_parm SET fd_parm_ini_per = '2024-01-01 00:00:00'"));
  QVORSTFP& f = apriStampa();
  scegliTipo(f, 1);
  f.Rip_Saldo.tick();
  EXPECT_EQ(f.Data_Stampa.text(), QStringLiteral("01/01/2025"));
  EXPECT_EQ(f.Anno_Sel.text(), QStringLiteral("2024"));
  EXPECT_EQ(f.Mese_Sel.text(), QStringLiteral("DICEMBRE"));
  EXPECT_EQ(f.Dt(0).text(), QStringLiteral("01/12/2024"));
  EXPECT_EQ(f.Dt(1).text(), QStringLiteral("31/12/2024"));
}

}  // namespace

namespace {

// The window on the program's demo (with the staff's punches): the signer of the sheets and the
// proposed category come from the demo.
class StampaPresenzeDelDemo : public support::TestConAmbiente {
 protected:
  static voved::OpzioniDemo conTimbrature() {
    voved::OpzioniDemo o;
    o.timbrature = true;
    return o;
  }
  StampaPresenzeDelDemo() : TestConAmbiente(conTimbrature()) {}
  void SetUp() override {
    platform::ini::writeString(prova.localIni(), output::Sezione_Scelta_Stampante, output::Chiave_Stampante,
                               output::Sezione_Stampante(host().printer().current()));
  }
};

TEST_F(StampaPresenzeDelDemo, IlFirmatarioELaCategoriaProposta) {
  EXPECT_EQ(platform::ini::readString(shell::File_Ini_Condiviso(ambiente()),
                                      attendance::prints::Sezione_Parametri_Stampa,
                                      QStringLiteral("Proponi_Ata_Docenti")),
            QStringLiteral("0"));
  auto form = std::make_unique<QVORSTFP>(ambiente());
  QVORSTFP& f = *form;
  host().showForm(std::move(form));
  EXPECT_TRUE(host().messages().empty()) << host().messageTexts().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(f.Stato.Firma_Desc, QStringLiteral("IL DIRETTORE S.G.A."));
  EXPECT_FALSE(f.Stato.Firma_Nome.trimmed().isEmpty());
  EXPECT_TRUE(f.Tp_st(0).value());
  EXPECT_EQ(f.Stato.Scelta_P, 1);
}

}  // namespace
