#include "prova_filtro.h"

#include "output/memo_letture.h"

namespace prova_alunni {

namespace {

class FiltroAlunni : public ProvaFiltro {
 protected:
  // Every student attends 2024 at school 0001.
  void tuttiFrequentanti() {
    for (const QString& alunno : {Rossi, Bianchi, Verdi, Rossini}) situazione(alunno);
  }

  // The students who pass, in the fixture's order.
  QStringList passano() {
    QStringList nomi;
    for (const QString& alunno : {Rossi, Bianchi, Verdi, Rossini})
      if (filtra(alunno) == 0) nomi << alunno;
    return nomi;
  }
};

TEST_F(FiltroAlunni, IlCognomeInizialeEFinale) {
  tuttiFrequentanti();
  struct Caso {
    const char* da;
    const char* a;
    QStringList passano;
  };
  const std::vector<Caso> casi = {
      {"", "", {Rossi, Bianchi, Verdi, Rossini}},
      // Only as many characters as the bound has: both ROSSI and ROSSINI begin with ROSSI.
      {"ROSSI", "ROSSI", {Rossi, Rossini}},
      {"R", "", {Rossi, Verdi, Rossini}},
      {"", "BIANCHI", {Bianchi}},
      {"ROSSI M", "ROSSI M", {Rossi}},
      {"C", "S", {Rossi, Rossini}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(std::string(c.da) + "-" + c.a);
    f->Cod_In.setText(QString::fromLatin1(c.da));
    f->Cod_Fi.setText(QString::fromLatin1(c.a));
    EXPECT_EQ(passano(), c.passano);
  }
  EXPECT_EQ(Vlc, QStringLiteral("<invariato>"));
  EXPECT_EQ(id, -1);
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(FiltroAlunni, LoStatoDiFrequenza) {
  struct Caso {
    const char* nome;
    const char* stato;
    std::vector<QVariantMap> situazioni;
    std::vector<QVariantMap> iscrizioni;
    int salta;
  };
  const QVariant nullo;
  const std::vector<Caso> casi = {
      {"frequentante attivo", "1", {{}}, {}, 0},
      {"frequentante non attivo", "1", {{{"fs_sit_flg_act", "0"}}}, {}, 1},
      {"frequentante senza l'anno", "1", {{{"fs_sit_as", "2023"}}}, {}, 1},
      {"frequentante senza flag", "1", {{{"fs_sit_flg_act", nullo}}}, {}, 1},
      {"trasferito non attivo", "0", {{{"fs_sit_flg_act", "0"}}}, {}, 0},
      {"trasferito attivo", "0", {{}}, {}, 1},
      {"trasferito senza l'anno", "0", {}, {}, 1},
      {"trasferito senza flag", "0", {{{"fs_sit_flg_act", nullo}}}, {}, 0},
      {"iscritto", "2", {}, {{}}, 0},
      {"iscritto gia frequentante", "2", {}, {{{"fs_iscr_freq", "1"}}}, 1},
      {"iscritto con un curricolo di un altro anno", "2", {{{"fs_sit_as", "2021"}}}, {{}}, 1},
      {"iscritto con un curricolo di un'altra scuola", "2", {{{"fs_sit_sc_id", "0005"}}}, {{}}, 0},
      {"non iscritto", "2", {}, {}, 1},
      {"perso", "3", {}, {}, 0},
      {"perso con un curricolo", "3", {{{"fs_sit_as", "2020"}}}, {}, 1},
      {"perso con un'iscrizione", "3", {}, {{{"fs_iscr_as", "2025"}}}, 1},
      {"altro stato", "9", {}, {}, 0},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    svuota();
    for (const QVariantMap& s : c.situazioni) situazione(Rossi, s);
    for (const QVariantMap& i : c.iscrizioni) iscrizione(Rossi, i);
    esegui(QStringLiteral("UPDATE tb_alu_sit SET fs_sit_flg_act = NULL WHERE fs_sit_flg_act = ''"));
    f->Stato_Selezionato = QString::fromLatin1(c.stato);
    EXPECT_EQ(filtra(Rossi), c.salta);
  }
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(FiltroAlunni, LaClasseLAnnoLaSezioneEIlCorso) {
  // Classe_Sel holds the classes C01 (1A), C02 (2A) and C03 (3B) of school 0001 in 2024.
  ASSERT_EQ(f->Id_Classi[1], QStringLiteral("C02"));
  f->Corso_Sel.clear();
  f->Corso_Sel.addItem(QStringLiteral("EE01 - PRIMARIA"));
  f->Corso_Sel.addItem(QStringLiteral("MM01 - SECONDARIA I GRADO"));
  struct Caso {
    const char* nome;
    const char* stato;
    int classe;
    const char* anno;
    const char* sezione;
    int corso;  // the item of Corso_Sel, -1 none
    QVariantMap situazione;
    bool iscrizione;
    int salta;
  };
  const QVariant nullo;
  const std::vector<Caso> casi = {
      {"classe giusta", "1", 1, "", "", -1, {{"fs_sit_cla_id", "C02"}}, false, 0},
      {"classe diversa", "1", 1, "", "", -1, {{"fs_sit_cla_id", "C01"}}, false, 1},
      {"classe mancante", "0", 1, "", "", -1, {{"fs_sit_flg_act", "0"}}, false, 0},
      {"anno e sezione", "1", -1, "2", "B", -1, {{"fi_sit_cso_anno", 2}, {"fs_sit_sez", "b"}}, false, 0},
      {"anno diverso", "1", -1, "2", "", -1, {{"fi_sit_cso_anno", 3}}, false, 1},
      {"sezione diversa", "1", -1, "", "B", -1, {{"fs_sit_sez", "A"}}, false, 1},
      {"anno e sezione mancanti", "1", -1, "2", "B", -1, {}, false, 0},
      {"corso giusto", "1", -1, "", "", 0, {{"fs_sit_cso_id", "EE01"}}, false, 0},
      {"corso diverso", "1", -1, "", "", 0, {{"fs_sit_cso_id", "MM01"}}, false, 1},
      // With a class chosen the course is not looked at.
      {"classe e corso", "1", 1, "", "", 0, {{"fs_sit_cla_id", "C02"}, {"fs_sit_cso_id", "MM01"}}, false, 0},
      // Enrolled: the course of the enrolment, even with a class in the list.
      {"iscritto, corso dell'iscrizione", "2", 1, "", "", 1, {}, true, 0},
      {"iscritto, corso diverso", "2", -1, "", "", 0, {}, true, 1},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    svuota();
    if (!c.iscrizione) situazione(Rossi, c.situazione);
    if (c.iscrizione) iscrizione(Rossi, {{"fs_iscr_cso_id", "MM01"}});
    f->Stato_Selezionato = QString::fromLatin1(c.stato);
    f->Classe_Sel.setListIndex(c.classe);
    f->Anno.setText(QString::fromLatin1(c.anno));
    f->Sez.setText(QString::fromLatin1(c.sezione));
    f->Corso_Sel.setListIndex(c.corso);
    EXPECT_EQ(filtra(Rossi), c.salta);
    // The class, year and section tests close the school situation whatever they find.
    if (c.classe >= 0 || *c.anno || *c.sezione) {
      EXPECT_FALSE(f->Sit.isOpen());
    }
  }
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(FiltroAlunni, IDatiAnagrafici) {
  struct Caso {
    const char* nome;
    std::vector<std::pair<int, QString>> scelta;
    QVariantMap alunno;
    int salta;
  };
  const QVariant nullo;
  const std::vector<Caso> casi = {
      {"nessuna scelta", {}, {{"fs_alu_sex", "F"}, {"fs_alu_fraz_id", nullo}}, 0},
      {"sesso uguale", {{1, "M"}}, {{"fs_alu_sex", "M"}}, 0},
      {"sesso diverso", {{1, "M"}}, {{"fs_alu_sex", "F"}}, 1},
      {"sesso mancante", {{1, "M"}}, {{"fs_alu_sex", nullo}}, 0},
      {"Italia, italiano", {{2, "3"}}, {{"fs_alu_citt_id", "0001"}}, 0},
      {"Italia, straniero", {{2, "3"}}, {{"fs_alu_citt_id", "0002"}}, 1},
      {"Italia, cittadinanza mancante", {{2, "3"}}, {{"fs_alu_citt_id", nullo}}, 0},
      {"No Italia, italiano", {{2, "4"}}, {{"fs_alu_citt_id", "0001"}}, 1},
      {"No Italia, straniero", {{2, "4"}}, {{"fs_alu_citt_id", "0003"}}, 0},
      {"No Italia, mancante", {{2, "4"}}, {{"fs_alu_citt_id", nullo}}, 0},
      {"Cee, paese Cee", {{2, "1"}}, {{"fs_alu_citt_id", "0002"}}, 0},
      {"Cee, paese extra Cee", {{2, "1"}}, {{"fs_alu_citt_id", "0003"}}, 1},
      {"Cee, mancante", {{2, "1"}}, {{"fs_alu_citt_id", nullo}}, 1},
      {"Extra Cee, paese extra Cee", {{2, "2"}}, {{"fs_alu_citt_id", "0003"}}, 0},
      {"Extra Cee, Italia", {{2, "2"}}, {{"fs_alu_citt_id", "0001"}}, 1},
      {"cittadinanza uguale", {{3, "0003"}}, {{"fs_alu_citt_id", "0003"}}, 0},
      {"cittadinanza diversa", {{3, "0003"}}, {{"fs_alu_citt_id", "0002"}}, 1},
      {"cittadinanza mancante", {{3, "0003"}}, {{"fs_alu_citt_id", nullo}}, 0},
      {"comune di nascita", {{7, "F205"}}, {{"fs_alu_cn_id", "F205"}}, 0},
      {"comune di nascita diverso", {{7, "F205"}}, {{"fs_alu_cn_id", "F2051"}}, 1},
      {"comune di residenza", {{11, "H501"}}, {{"fs_alu_com_id", "H501"}}, 0},
      {"comune di residenza diverso", {{11, "H501"}}, {{"fs_alu_com_id", "F205"}}, 1},
      {"comune di residenza mancante", {{11, "H501"}}, {{"fs_alu_com_id", nullo}}, 0},
      {"cap", {{15, "00184"}}, {{"fs_alu_cap", "00184"}}, 0},
      {"cap diverso", {{15, "00184"}}, {{"fs_alu_cap", "184"}}, 1},
      {"frazione", {{20, "0012"}}, {{"fs_alu_fraz_id", "0012"}}, 0},
      {"frazione diversa", {{20, "0012"}}, {{"fs_alu_fraz_id", "0013"}}, 1},
      {"frazione mancante", {{20, "0012"}}, {{"fs_alu_fraz_id", nullo}}, 1},
      {"stato civile", {{41, "1"}}, {{"fs_alu_st_civ", "1"}}, 0},
      {"stato civile diverso", {{41, "1"}}, {{"fs_alu_st_civ", "0"}}, 1},
      {"stato civile mancante", {{41, "1"}}, {{"fs_alu_st_civ", nullo}}, 0},
      {"distretto", {{42, "D1  "}}, {{"fs_alu_dis", "D1"}}, 0},
      {"distretto con blanchi", {{42, "D1  "}}, {{"fs_alu_dis", "D1 "}}, 1},
      {"distretto diverso", {{42, "D1  "}}, {{"fs_alu_dis", "D2"}}, 1},
      {"distretto mancante", {{42, "D1  "}}, {{"fs_alu_dis", nullo}}, 1},
  };
  situazione(Rossi);
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    anagrafica(c.scelta);
    aggiornaAlunno(Rossi, c.alunno);
    EXPECT_EQ(filtra(Rossi), c.salta);
  }
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(FiltroAlunni, SoloGliAlunniConHandicap) {
  situazione(Rossi);
  situazione(Bianchi);
  inserisci(QStringLiteral("tb_alu_shd"), {{"fs_shd_alu_id", Rossi}, {"fs_shd_hd_id", "CH"}});
  anagrafica({{40, "1"}});
  EXPECT_EQ(filtra(Rossi), 0);
  EXPECT_EQ(filtra(Bianchi), 1);
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(FiltroAlunni, LaDataDiNascita) {
  struct Caso {
    const char* nome;
    const char* primo;
    const char* ultimo;
    std::vector<std::pair<QDate, int>> nati;
  };
  const std::vector<Caso> casi = {
      {"intervallo completo",
       "20100301",
       "20101231",
       {{QDate(2010, 3, 1), 0}, {QDate(2010, 12, 31), 0}, {QDate(2010, 2, 28), 1}, {QDate(2011, 1, 1), 1}}},
      {"da maggio ad agosto di ogni anno",
       "00000500",
       "00000800",
       {{QDate(2001, 5, 1), 0}, {QDate(2015, 8, 31), 0}, {QDate(2010, 4, 30), 1}, {QDate(2010, 9, 1), 1}}},
      {"dal 15 maggio al 15 agosto di ogni anno",
       "00000515",
       "00000815",
       {{QDate(2003, 5, 15), 0}, {QDate(2012, 8, 15), 0}, {QDate(2010, 5, 14), 1}, {QDate(2010, 8, 16), 1}}},
      {"primo completo, ultimo vuoto",
       "20100101",
       "00000000",
       {{QDate(2010, 6, 1), 1}, {QDate(2020, 1, 1), 1}}},
      // A year alone, or a year and a month, set no range.
      {"solo l'anno", "20100000", "20101231", {{QDate(1990, 1, 1), 0}}},
      {"anno e mese", "20100500", "20101231", {{QDate(1990, 1, 1), 0}}},
  };
  situazione(Rossi);
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    anagrafica({{24, QString::fromLatin1(c.primo)}, {32, QString::fromLatin1(c.ultimo)}});
    for (const auto& [data, salta] : c.nati) {
      SCOPED_TRACE(data.toString(Qt::ISODate).toStdString());
      aggiornaAlunno(Rossi, {{"fd_alu_dtn", data}});
      EXPECT_EQ(filtra(Rossi), salta);
    }
  }
}

TEST_F(FiltroAlunni, SenzaDataDiNascitaUnIntervalloLoEsclude) {
  situazione(Rossi);
  aggiornaAlunno(Rossi, {{"fd_alu_dtn", QVariant()}});
  anagrafica({{24, "00000500"}, {32, "00000800"}});
  EXPECT_EQ(filtra(Rossi), 1);
  anagrafica({{24, "20100000"}, {32, "20101231"}});
  EXPECT_EQ(filtra(Rossi), 0);
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(FiltroAlunni, UnErroreInattesoChiedeSeProseguire) {
  situazione(Rossi, {{"fs_sit_flg_gs", "S"}});
  curricolo({{35, "1"}});
  const QString testo = QStringLiteral(
      "Si è verificato il seguente errore nella Sub FiltraSelezioni :\n\r 13-Tipo non "
      "corrispondente\n\rProsegui "
      "con la elaborazione ?");
  host().answerMessage(mb::Yes, testo);
  // Going on: the test that failed leaves the student out.
  EXPECT_EQ(filtra(Rossi), 1);
  EXPECT_FALSE(f->Sit.isOpen());
  host().answerMessage(mb::No, testo);
  EXPECT_EQ(filtra(Rossi), 2);
  ASSERT_EQ(host().messages().size(), 2u);
  EXPECT_EQ(host().messages().back().title, QStringLiteral("Filtra"));
  EXPECT_EQ(host().messages().back().style, mb::YesNo);
}

// Inside a run the filter that keeps one class or one course reads the whole rows of the year only
// for the students with a row of that class or course: every verdict, the row it leaves in Sit for
// the students who pass and every message are those of the filter outside a run, whatever the code
// holds (another case, a blank, a null, a blob, a second row of the year) and whatever test leaves a
// student out first.
TEST_F(FiltroAlunni, LaClasseEIlCorsoInUnaCorsaComeFuori) {
  // Classe_Sel holds the classes C01 (1A), C02 (2A) and C03 (3B) of school 0001 in 2024.
  ASSERT_EQ(f->Id_Classi[1], QStringLiteral("C02"));
  f->Corso_Sel.clear();
  f->Corso_Sel.addItem(QStringLiteral("EE01 - PRIMARIA"));
  f->Corso_Sel.addItem(QStringLiteral("MM01 - SECONDARIA I GRADO"));
  struct Riga {
    QString alunno;
    QVariantMap colonne;
  };
  struct Caso {
    const char* nome;
    const char* stato;
    const char* anno;  // the year of course chosen
    int classe;        // the item of Classe_Sel, -1 none
    std::vector<Riga> righe;
    QStringList passano;
  };
  const QVariant nullo;
  const QVariant blob = QByteArray("MM01");
  const std::vector<Caso> casi = {
      {"maiuscole, spazi e due righe dell'anno",
       "1",
       "",
       -1,
       {{Rossi, {{"fs_sit_cso_id", "MM01"}}},
        {Bianchi, {{"fs_sit_cso_id", "mm01"}}},
        {Verdi, {{"fs_sit_progr", "0001"}, {"fs_sit_cso_id", "EE01"}}},
        {Verdi, {{"fs_sit_progr", "0002"}, {"fs_sit_cso_id", "MM01"}}},
        {Rossini, {{"fs_sit_cso_id", "MM01 "}}}},
       {Rossi}},
      {"nulli, non frequentanti, la prima riga del corso",
       "1",
       "",
       -1,
       {{Rossi, {{"fs_sit_cso_id", nullo}}},
        {Bianchi, {{"fs_sit_cso_id", "MM01"}, {"fs_sit_flg_act", "0"}}},
        {Verdi, {{"fs_sit_progr", "0001"}, {"fs_sit_cso_id", "MM01"}}},
        {Verdi, {{"fs_sit_progr", "0002"}, {"fs_sit_cso_id", "EE01"}}},
        {Rossini, {{"fs_sit_cso_id", blob}}}},
       // The code kept as a blob reads as its text.
       {Verdi, Rossini}},
      {"trasferiti, con l'anno di corso",
       "0",
       "2",
       -1,
       {{Rossi, {{"fs_sit_cso_id", "MM01"}, {"fs_sit_flg_act", "0"}, {"fi_sit_cso_anno", 2}}},
        {Bianchi, {{"fs_sit_cso_id", "MM01"}, {"fs_sit_flg_act", "0"}, {"fi_sit_cso_anno", 3}}},
        {Verdi, {{"fs_sit_cso_id", "EE01"}, {"fs_sit_flg_act", "0"}, {"fi_sit_cso_anno", 2}}},
        {Rossini, {{"fs_sit_cso_id", "MM01"}, {"fs_sit_flg_act", "1"}}}},
       {Rossi}},
      // A flag that is no number is told for the student of another course too.
      {"un flag non numerico",
       "1",
       "",
       -1,
       {{Rossi, {{"fs_sit_cso_id", "MM01"}}}, {Bianchi, {{"fs_sit_cso_id", "EE01"}, {"fs_sit_flg_act", "S"}}}},
       {Rossi}},
      // The credits of the years before, on the way to the selected year: an error is told for the
      // student of another course too, a year outside the three says nothing.
      {"i crediti degli anni prima",
       "1",
       "",
       -1,
       {{Rossi, {{"fs_sit_as", "2023"}, {"fi_sit_cr_sco", "X"}}},
        {Rossi, {{"fs_sit_cso_id", "EE01"}}},
        {Bianchi, {{"fs_sit_as", "2022"}, {"fi_sit_cr_sco", 99999}}},
        {Bianchi, {{"fs_sit_cso_id", "EE01"}}},
        {Verdi, {{"fs_sit_as", "2019"}, {"fi_sit_cr_sco", "Y"}}},
        {Verdi, {{"fs_sit_as", "2023"}, {"fi_sit_cr_sco", 4}}},
        {Verdi, {{"fs_sit_cso_id", "EE01"}}},
        {Rossini, {{"fs_sit_as", "2023"}, {"fi_sit_cr_sco", 5}}},
        {Rossini, {{"fs_sit_as", "2022"}, {"fi_sit_cr_sco", 3}}},
        {Rossini, {{"fs_sit_as", " 2023"}, {"fi_sit_cr_sco", 1}}},
        {Rossini, {{"fs_sit_as", "2021"}, {"fi_sit_cr_sco", 50}}},
        {Rossini, {{"fs_sit_cso_id", "MM01"}, {"fi_sit_cr_sco", 6}}}},
       {Rossini}},
      // A situation without a class passes the class test.
      {"la classe: maiuscole, nulli e due righe dell'anno",
       "1",
       "",
       1,
       {{Rossi, {{"fs_sit_cla_id", "C02"}, {"fs_sit_cso_id", "EE01"}}},
        {Bianchi, {{"fs_sit_cla_id", nullo}}},
        {Verdi, {{"fs_sit_cla_id", "c02"}, {"fs_sit_cso_id", "MM01"}}},
        {Rossini, {{"fs_sit_progr", "0001"}, {"fs_sit_cla_id", "C01"}}},
        {Rossini, {{"fs_sit_progr", "0002"}, {"fs_sit_cla_id", "C02"}}}},
       {Rossi, Bianchi}},
      {"la classe: spazi, non frequentanti, la prima riga della classe",
       "1",
       "",
       1,
       {{Rossi, {{"fs_sit_cla_id", "C02"}, {"fs_sit_flg_act", "0"}}},
        {Bianchi, {{"fs_sit_cla_id", "C03"}, {"fs_sit_flg_act", "X"}}},
        {Verdi, {{"fs_sit_progr", "0001"}, {"fs_sit_cla_id", "C02"}}},
        {Verdi, {{"fs_sit_progr", "0002"}, {"fs_sit_cla_id", "C01"}}},
        {Rossini, {{"fs_sit_cla_id", "C02 "}}}},
       {Verdi}},
      // A year kept as a blob reads as its text, where the database's comparison with the year's
      // text takes no such row: the student of the class is read on his own, as outside a run.
      {"l'anno conservato come blob",
       "1",
       "",
       1,
       {{Rossi, {{"fs_sit_as", QByteArray("2024")}, {"fs_sit_cla_id", "C02"}}},
        {Bianchi, {{"fs_sit_cla_id", "C02"}}},
        {Verdi, {{"fs_sit_as", QByteArray("2024")}, {"fs_sit_cla_id", nullo}}},
        {Rossini, {{"fs_sit_as", QByteArray("2024")}, {"fs_sit_cla_id", "C01"}}}},
       {Rossi, Bianchi, Verdi}},
  };
  const auto alunni = {Rossi, Bianchi, Verdi, Rossini};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    svuota();
    const std::size_t messaggiPrima = host().messages().size();
    // Every row in group GR1, which the curriculum selection asks for: the tests after the class
    // and the course read the whole row.
    for (Riga r : c.righe) {
      r.colonne.insert(QStringLiteral("fs_sit_gruppo"), QStringLiteral("GR1"));
      situazione(r.alunno, r.colonne);
    }
    curricolo({{44, "GR1"}});
    ASSERT_EQ(ambiente().connessione().query(QStringLiteral("SELECT COUNT(*) FROM tb_alu_sit WHERE "
                                                             "typeof(fs_sit_cso_id) = 'blob'")).value(0).toInt(),
              c.nome == std::string_view("nulli, non frequentanti, la prima riga del corso") ? 1 : 0);
    f->Stato_Selezionato = QString::fromLatin1(c.stato);
    f->Classe_Sel.setListIndex(c.classe);
    f->Anno.setText(QString::fromLatin1(c.anno));
    f->Corso_Sel.setListIndex(1);
    host().answerAnyMessage([](const auto&) { return mb::Ok; });
    // Each student's verdict, the row left in Sit and the messages.
    const auto filtraTutti = [&] {
      QStringList esiti;
      for (const QString& alunno : alunni) {
        const std::size_t messaggi = host().messages().size();
        const int salta = filtra(alunno);
        QString esito = alunno + QStringLiteral(": ") + QString::number(salta);
        // The credits and the row the next steps read, for the student who passes.
        if (salta == 0) esito += QStringLiteral(" crediti ") + QString::number(f->Credito_Sco_Triennio);
        if (salta == 0 && f->Sit.isOpen() && !f->Sit.eof())
          for (int i = 0; i < f->Sit.fieldCount(); ++i)
            esito += QLatin1Char(' ') + f->Sit.fieldName(i) + QLatin1Char('=') + f->Sit.text(f->Sit.fieldName(i));
        for (std::size_t m = messaggi; m < host().messages().size(); ++m)
          esito += QStringLiteral(" [") + host().messages()[m].text + QLatin1Char(']');
        esiti << esito;
      }
      return esiti;
    };
    const QStringList fuori = filtraTutti();
    QStringList dentro;
    {
      output::Memo_Letture::Corsa corsa(ambiente());
      dentro = filtraTutti();
    }
    EXPECT_EQ(dentro.join(QLatin1Char('\n')).toStdString(), fuori.join(QLatin1Char('\n')).toStdString());
    QStringList passati;
    for (const QString& esito : fuori)
      if (esito.section(QLatin1Char(' '), 1, 1) == QLatin1String("0")) passati << esito.section(QLatin1Char(':'), 0, 0);
    EXPECT_EQ(passati, c.passano);
    if (c.nome == std::string_view("i crediti degli anni prima")) {
      // Rossi's and Bianchi's, outside the run and inside it.
      EXPECT_EQ(host().messages().size() - messaggiPrima, 4u)
          << host().messageTexts().join(QLatin1Char('\n')).toStdString();
      // 2022, 2023, " 2023" and 2024, never 2021.
      EXPECT_TRUE(fuori.last().contains(QStringLiteral(" crediti 15"))) << fuori.last().toStdString();
    }
  }
}

}  // namespace

}  // namespace prova_alunni
