// The XML cleaner window: the copies of the fixture files against their expected bytes and an
// outside check, the refusals, the added characters, the encodings and damaged sources.

#include "tools/xml_cleaner/ctrl_xml.h"

#include "platform/text/codec.h"
#include "support/ambiente_prova.h"
#include "support/disco_pieno.h"
#include "support/mutazioni.h"
#include "support/python_sistema.h"
#include "tools/xml_cleaner/pulizia_xml.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

namespace mb = platform::mb;
using tools::Ctrl_Xml;

QByteArray leggiFileXml(const QString& percorso) {
  QFile f(percorso);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void scriviFileXml(const QString& percorso, const QByteArray& dati) {
  QFile f(percorso);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(f.write(dati), dati.size());
}

QString datoXml(const QString& nome) {
  return QStringLiteral(BRONDAL_TEST_DATA "/tools/xml/") + nome;
}

QString messaggioFine(const QString& copia, const QString& conta) {
  return QStringLiteral("Il file corretto è stato scritto in <") + copia +
         QStringLiteral(">\n\r- sono stati sostituiti n.<") + conta + QStringLiteral("> Caratteri");
}

class PuliziaXml : public support::TestConAmbiente {
 protected:
  void SetUp() override {
    cartella = prova.cartella() + QStringLiteral("/xml");
    ASSERT_TRUE(QDir().mkpath(cartella));
    // The tests read the messages afterwards; a full disk is given up.
    host().answerAnyMessage([](const support::ScriptedHost::Message& m) {
      return (m.style & 0xF) == mb::RetryCancel ? mb::Cancel : mb::Ok;
    });
  }
  Ctrl_Xml& apri() {
    auto form = std::make_unique<Ctrl_Xml>(ambiente());
    Ctrl_Xml& f = *form;
    host().showForm(std::move(form));
    return f;
  }
  static void scrivi(platform::TextBox& campo, const QString& testo, platform::Control& dopo) {
    ASSERT_TRUE(campo.focus());
    campo.edit(testo);
    dopo.focus();
  }
  // Types the folder (without its final separator) and the name, and presses OK.
  void pulisci(Ctrl_Xml& f, const QString& nome, const QString& altri = {}) {
    scrivi(f.Tb(0), cartella, f.Tb(1));
    scrivi(f.Tb(1), nome, f.Tb(2));
    if (!altri.isEmpty()) scrivi(f.Tb(2), altri, f.Tb(0));
    ASSERT_TRUE(f.Cmd_Ok.click());
  }
  QString percorso(const QString& nome) const { return cartella + QLatin1Char('/') + nome; }
  // The files left in the folder.
  QStringList fileCartella() const {
    return QDir(cartella).entryList(QDir::Files | QDir::Hidden, QDir::Name);
  }
  // The messages shown from number `da` on.
  std::vector<support::ScriptedHost::Message> dopo(std::size_t da) {
    const auto& tutti = prova.host().messages();
    return {tutti.begin() + static_cast<std::ptrdiff_t>(da), tutti.end()};
  }
  QString cartella;
};

struct CasoXml {
  const char* nome;
  int conta;
  bool codifica1252;
};

TEST_F(PuliziaXml, LeCopieDeiCampioniSonoQuelleAttese) {
  const CasoXml casi[] = {
      {"cr_solo.xml", 3, true},    {"lf_solo.xml", 2, true}, {"senza_fine.xml", 2, true},
      {"vuoto.xml", 0, true},      {"utf8.xml", 8, false},   {"tutti.xml", 16, true},
  };
  for (const CasoXml& caso : casi) {
    const QString nome = QString::fromLatin1(caso.nome);
    SCOPED_TRACE(caso.nome);
    ASSERT_TRUE(QFile::copy(datoXml(nome), percorso(nome)));
    const std::size_t da = host().messages().size();
    Ctrl_Xml& f = apri();
    EXPECT_EQ(f.Lb_Car_Sostituiti.caption(), QStringLiteral("Caratteri che verranno sostituiti:£(éèòà°§ùì`"));
    pulisci(f, nome);
    EXPECT_EQ(f.Tb(0).text(), cartella + QLatin1Char('\\'));
    const QString copia = percorso(QLatin1Char('_') + nome);
    const auto nuovi = dopo(da);
    ASSERT_EQ(nuovi.size(), 1u);
    EXPECT_EQ(nuovi[0].text, messaggioFine(cartella + QStringLiteral("/_") + nome,
                                           QLatin1Char(' ') + QString::number(caso.conta)));
    EXPECT_EQ(nuovi[0].style, mb::Information);
    EXPECT_EQ(nuovi[0].title, f.caption());
    ASSERT_TRUE(QFile::exists(copia));
    EXPECT_EQ(leggiFileXml(copia), leggiFileXml(datoXml(QStringLiteral("atteso_") + nome)));
    EXPECT_EQ(leggiFileXml(percorso(nome)), leggiFileXml(datoXml(nome))) << "the source is not touched";
    EXPECT_TRUE(f.Tb(1).hasFocus());
    if (caso.codifica1252) {
      QProcess p;
      p.start(support::pythonDiSistema(), {QStringLiteral(BRONDAL_SOURCE_ORACLES "/copia_xml.py"), percorso(nome),
                                           copia, QString::number(caso.conta)});
      ASSERT_TRUE(p.waitForFinished(60000));
      EXPECT_EQ(p.exitCode(), 0) << (p.readAllStandardOutput() + p.readAllStandardError()).toStdString();
    }
    if (caso.conta > 0 && nome != QStringLiteral("tutti.xml")) {
      QProcess x;
      x.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), copia});
      if (x.waitForStarted(10000)) {
        ASSERT_TRUE(x.waitForFinished(60000));
        EXPECT_EQ(x.exitCode(), 0) << x.readAllStandardError().toStdString();
      }
    }
    host().closeForm(f);
  }
  // No temporary file is left beside the copies.
  for (const QString& nome : fileCartella()) EXPECT_FALSE(nome.endsWith(QStringLiteral(".tmp"))) << nome.toStdString();
}

TEST_F(PuliziaXml, UnaCopiaVecchiaVieneSostituitaNonAllungata) {
  scriviFileXml(percorso(QStringLiteral("a.xml")), "<a>\xE0</a>\r\n");
  scriviFileXml(percorso(QStringLiteral("_a.xml")), "vecchia copia\r\n");
  Ctrl_Xml& f = apri();
  pulisci(f, QStringLiteral("a.xml"));
  EXPECT_EQ(leggiFileXml(percorso(QStringLiteral("_a.xml"))), QByteArray("<a>a</a>\r\n"));
  ASSERT_TRUE(f.Cmd_Ok.click());
  EXPECT_EQ(leggiFileXml(percorso(QStringLiteral("_a.xml"))), QByteArray("<a>a</a>\r\n"));
}

TEST_F(PuliziaXml, PercorsoENomeMancantiFermanoIlLavoro) {
  Ctrl_Xml& f = apri();
  ASSERT_TRUE(f.Cmd_Ok.click());
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(host().messages()[0].text,
            QStringLiteral("Impostare il percorso dove cercare il file. Impossibile Proseguire"));
  EXPECT_EQ(host().messages()[0].style, mb::Information);
  EXPECT_EQ(host().messages()[0].title, f.caption());
  EXPECT_TRUE(f.Tb(0).hasFocus());
  scrivi(f.Tb(0), QStringLiteral("   "), f.Tb(1));
  EXPECT_EQ(f.Tb(0).text(), QString()) << "an empty path gets no separator";
  scrivi(f.Tb(0), cartella, f.Tb(1));
  ASSERT_TRUE(f.Cmd_Ok.click());
  ASSERT_EQ(host().messages().size(), 2u);
  EXPECT_EQ(host().messages()[1].text, QStringLiteral("Impostare il nome del file da trattare. Impossibile Proseguire"));
  EXPECT_TRUE(f.Tb(1).hasFocus());
  EXPECT_TRUE(fileCartella().isEmpty());
}

TEST_F(PuliziaXml, UnaSorgenteMancanteLasciaStareLaCopiaVecchia) {
  scriviFileXml(percorso(QStringLiteral("_manca.xml")), "vecchia\r\n");
  Ctrl_Xml& f = apri();
  pulisci(f, QStringLiteral("manca.xml"));
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(host().messages()[0].text, QStringLiteral("Il file indicato <") +
                                           QDir::toNativeSeparators(percorso(QStringLiteral("manca.xml"))) +
                                           QStringLiteral("> non Esiste.Impossibile Proseguire "));
  EXPECT_EQ(host().messages()[0].style, mb::Critical);
  EXPECT_EQ(host().messages()[0].title, QString());
  EXPECT_TRUE(f.Tb(1).hasFocus());
  EXPECT_EQ(leggiFileXml(percorso(QStringLiteral("_manca.xml"))), QByteArray("vecchia\r\n"));
}

TEST_F(PuliziaXml, UnaSorgenteCheNonSiLeggeNonDaCopia) {
  ASSERT_TRUE(QDir().mkpath(percorso(QStringLiteral("cartella.xml"))));
  Ctrl_Xml& f = apri();
  pulisci(f, QStringLiteral("cartella.xml"));
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(host().messages()[0].text, QStringLiteral("Impossibile leggere il file <") + cartella +
                                           QStringLiteral("/cartella.xml>. Nessuna copia è stata scritta."));
  EXPECT_EQ(host().messages()[0].style, mb::Exclamation);
  EXPECT_EQ(host().messages()[0].title, f.caption());
  EXPECT_EQ(fileCartella(), QStringList());
}

TEST_F(PuliziaXml, UnUtf8DichiaratoMaNonValidoNonDaCopia) {
  scriviFileXml(percorso(QStringLiteral("u.xml")),
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<a>ok</a>\r\n<b>citt\xE0</b>\r\n");
  Ctrl_Xml& f = apri();
  pulisci(f, QStringLiteral("u.xml"));
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(host().messages()[0].text, QStringLiteral("Il file <") + cartella +
                                           QStringLiteral("/u.xml> non è un testo UTF-8 valido alla riga 3. "
                                                          "Nessuna copia è stata scritta."));
  EXPECT_EQ(host().messages()[0].style, mb::Exclamation);
  EXPECT_EQ(fileCartella(), QStringList{QStringLiteral("u.xml")});
}

TEST_F(PuliziaXml, ICaratteriAggiuntiSiSommanoAllInsieme) {
  scriviFileXml(percorso(QStringLiteral("a.xml")), "<a>perch\xE9 te x y</a>\r\n");
  Ctrl_Xml& f = apri();
  // An added "e" meets the "e" that "é" became; typed twice it finds nothing more; a blank among
  // the added characters ends its own scan; an upper-case accented vowel is not in the set.
  pulisci(f, QStringLiteral("a.xml"), QStringLiteral(" e "));
  EXPECT_EQ(f.Caratteri_Non_Ammessi_Xml, QStringLiteral("£(éèòà°§ùì`e"));
  scrivi(f.Tb(2), QStringLiteral("e x"), f.Tb(0));
  EXPECT_EQ(f.Caratteri_Non_Ammessi_Xml, QStringLiteral("£(éèòà°§ùì`ee x"));
  EXPECT_EQ(f.Lb_Car_Sostituiti.caption(), QStringLiteral("Caratteri che verranno sostituiti:£(éèòà°§ùì`"));
  const std::size_t da = host().messages().size();
  ASSERT_TRUE(f.Cmd_Ok.click());
  EXPECT_EQ(leggiFileXml(percorso(QStringLiteral("_a.xml"))), QByteArray("<a>p rch  t    y</a>\r\n"));
  // é, then the three e, then the six blanks and the x.
  ASSERT_EQ(dopo(da).size(), 1u);
  EXPECT_EQ(dopo(da)[0].text, messaggioFine(cartella + QStringLiteral("/_a.xml"), QStringLiteral(" 11")));
}

TEST_F(PuliziaXml, UnDiscoPienoNonLasciaMezzaCopia) {
  const QByteArray sorgente = QByteArray("<a>\xE0</a>\r\n").repeated(400);
  scriviFileXml(percorso(QStringLiteral("a.xml")), sorgente);
  Ctrl_Xml& f = apri();
  {
    // Given up: neither the copy nor its temporary file is left.
    support::DiscoPieno disco(1000);
    pulisci(f, QStringLiteral("a.xml"));
  }
  ASSERT_FALSE(host().messages().empty());
  EXPECT_EQ(host().messages().back().style & 0xF, mb::RetryCancel);
  EXPECT_EQ(fileCartella(), QStringList{QStringLiteral("a.xml")});
  {
    // Tried again once there is room: the whole copy.
    support::DiscoPieno disco(1000);
    host().answerMessage(mb::Retry, QStringLiteral("Disco Pieno"), [&] { disco.libera(); });
    ASSERT_TRUE(f.Cmd_Ok.click());
  }
  EXPECT_EQ(leggiFileXml(percorso(QStringLiteral("_a.xml"))), QByteArray("<a>a</a>\r\n").repeated(400));
  EXPECT_TRUE(host().messages().back().text.startsWith(QStringLiteral("Il file corretto")));
  EXPECT_EQ(fileCartella(), (QStringList{QStringLiteral("_a.xml"), QStringLiteral("a.xml")}));
}

// A large source shows the reading and the writing go; stopped at any point, neither a copy nor a
// temporary file is left, the source is as it was, and the person is told no copy was written.
TEST_F(PuliziaXml, UnaPuliziaInterrottaNonLasciaCopia) {
  // About 3 MB, a few steps of reading and of writing. One case per encoding's way of writing.
  struct Caso {
    const char* nome;
    QByteArray riga;
  };
  const Caso casi[] = {{"byte", "<voce>Citt\xE0 di Forl\xEC (netto) 30\xB0</voce>\r\n"},
                       {"utf8", "<voce>Citt\xC3\xA0 di Forl\xC3\xAC (netto) 30\xC2\xB0</voce>\r\n"}};
  for (const Caso& caso : casi) {
    SCOPED_TRACE(caso.nome);
    const QByteArray sorgente = caso.riga.repeated(3 * (1 << 20) / int(caso.riga.size()) + 1);
    scriviFileXml(percorso(QStringLiteral("g.xml")), sorgente);
    Ctrl_Xml& f = apri();
    // Not stopped, the whole copy; the bar moves at each step and reaches its end.
    const std::size_t inizio = host().work().size();
    pulisci(f, QStringLiteral("g.xml"));
    EXPECT_TRUE(host().messages().back().text.startsWith(QStringLiteral("Il file corretto")));
    qint32 conta = 0;
    EXPECT_EQ(leggiFileXml(percorso(QStringLiteral("_g.xml"))),
              tools::Copia_Pulita_Xml(tools::Leggi_Sorgente_Xml(sorgente),
                                      tools::Caratteri_Non_Ammessi_Iniziali, conta));
    EXPECT_GT(conta, 0);
    int passi = 0;
    for (std::size_t i = inizio; i < host().work().size(); ++i)
      if (host().work()[i].kind == support::ScriptedHost::WorkEvent::Kind::Progress) ++passi;
    ASSERT_GE(passi, 6);
    const auto* fine = host().lastProgress(inizio);
    ASSERT_NE(fine, nullptr);
    EXPECT_EQ(fine->value, fine->maximum);
    EXPECT_EQ(fine->text, QStringLiteral("Pulizia del file <") + cartella + QStringLiteral("/g.xml>"));
    ASSERT_TRUE(QFile::remove(percorso(QStringLiteral("_g.xml"))));
    // Stopped at the first step (reading), halfway, the step before the last and the last (the copy
    // whole in its temporary file, not yet in place).
    for (const int passo : {1, passi / 2, passi - 1, passi}) {
      SCOPED_TRACE("step " + std::to_string(passo) + " of " + std::to_string(passi));
      const std::size_t da = host().messages().size();
      host().stopWorkAtProgress(passo);
      ASSERT_TRUE(f.Cmd_Ok.click());
      const auto nuovi = dopo(da);
      ASSERT_EQ(nuovi.size(), 1u);
      EXPECT_EQ(nuovi[0].text, QStringLiteral("Pulizia interrotta: nessuna copia è stata scritta."));
      EXPECT_EQ(nuovi[0].style, mb::Information);
      EXPECT_EQ(nuovi[0].title, f.caption());
      EXPECT_EQ(fileCartella(), QStringList{QStringLiteral("g.xml")});
      EXPECT_EQ(leggiFileXml(percorso(QStringLiteral("g.xml"))), sorgente);
      EXPECT_EQ(host().workDepth(), 0);
    }
    host().stopWorkAtProgress(0);
    host().closeForm(f);
  }
}

TEST(PuliziaXmlCodifiche, LaCodificaSegueBomDichiarazioneEByte) {
  struct Caso {
    QByteArray dati;
    tools::Codifica_Xml codifica;
    QByteArray copia;
    int conta;
  };
  const Caso casi[] = {
      // Undeclared valid UTF-8 is XML's own default.
      {"<a>\xC3\xA8 \xC2\xA3</a>", tools::Codifica_Xml::Utf8, "<a>e L</a>\r\n", 2},
      // Declared otherwise, the bytes are single characters: the second bytes of £ ° § match.
      {"<?xml version='1.0' encoding='ISO-8859-1'?>\r<a>\xC3\xA8\xC2\xA3\xC2\xB0\xC2\xA7</a>",
       tools::Codifica_Xml::Windows1252, "<?xml version='1.0' encoding='ISO-8859-1'?>\r\n<a>\xC3\xA8\xC2L\xC2 \xC2 </a>\r\n",
       3},
      // Undeclared and not UTF-8.
      {"<a>\xE8\xA3</a>", tools::Codifica_Xml::Windows1252, "<a>eL</a>\r\n", 2},
      // A byte-order mark stays at the head of the copy.
      {"\xEF\xBB\xBF<a>\xC3\xB9</a>\n", tools::Codifica_Xml::Utf8, "\xEF\xBB\xBF<a>u</a>\n\r\n", 1},
      {"\xEF\xBB\xBF", tools::Codifica_Xml::Utf8, "\xEF\xBB\xBF", 0},
      // Upper case is left alone; plain ASCII is Windows-1252 work.
      {"\xC3\x88", tools::Codifica_Xml::Utf8, "\xC3\x88\r\n", 0},
      {"abc\r\r\n", tools::Codifica_Xml::Windows1252, "abc\r\n\r\n", 0},
  };
  for (const Caso& caso : casi) {
    SCOPED_TRACE(caso.dati.toHex().toStdString());
    const tools::Sorgente_Xml s = tools::Leggi_Sorgente_Xml(caso.dati);
    EXPECT_EQ(s.codifica, caso.codifica);
    EXPECT_EQ(s.rigaNonValida, 0);
    qint32 conta = 0;
    EXPECT_EQ(tools::Copia_Pulita_Xml(s, tools::Caratteri_Non_Ammessi_Iniziali, conta), caso.copia);
    EXPECT_EQ(conta, caso.conta);
  }
  EXPECT_EQ(tools::Leggi_Sorgente_Xml("\xEF\xBB\xBF" "a\r\n\xC3(").rigaNonValida, 2);
  EXPECT_EQ(tools::Leggi_Sorgente_Xml("<?xml encoding=\"utf-8\"?>\r\xED\xA0\x80").rigaNonValida, 2);
}

// Damaged sources: no crash; either a copy that obeys the outside check, or the refusal naming
// the file with no copy and no temporary file; the source is never changed.
TEST_F(PuliziaXml, LeSorgentiDanneggiateDannoUnaCopiaGiustaOUnRifiuto) {
  QByteArray campioni;
  for (const char* nome : {"tutti.xml", "utf8.xml", "cr_solo.xml"}) campioni += leggiFileXml(datoXml(QString::fromLatin1(nome)));
  const support::Mutatore mutatore(campioni);
  Ctrl_Xml& f = apri();
  scrivi(f.Tb(0), cartella, f.Tb(1));
  scrivi(f.Tb(1), QStringLiteral("d.xml"), f.Tb(0));
  const QString sorgente = percorso(QStringLiteral("d.xml"));
  const QString copia = percorso(QStringLiteral("_d.xml"));
  support::Per_Ogni_Danno(mutatore, 300, [&](const support::Mutazione& m) {
    QFile::remove(copia);
    scriviFileXml(sorgente, m.dati);
    const std::size_t da = host().messages().size();
    ASSERT_TRUE(f.Cmd_Ok.click());
    ASSERT_EQ(dopo(da).size(), 1u);
    const QString testo = dopo(da)[0].text;
    EXPECT_EQ(leggiFileXml(sorgente), m.dati);
    for (const QString& nome : fileCartella()) ASSERT_FALSE(nome.endsWith(QStringLiteral(".tmp")));
    if (testo.startsWith(QStringLiteral("Il file <"))) {
      EXPECT_TRUE(testo.contains(cartella + QStringLiteral("/d.xml")));
      EXPECT_FALSE(QFile::exists(copia));
      return;
    }
    ASSERT_TRUE(testo.startsWith(QStringLiteral("Il file corretto"))) << testo.toStdString();
    ASSERT_TRUE(QFile::exists(copia));
    const tools::Sorgente_Xml s = tools::Leggi_Sorgente_Xml(m.dati);
    const qsizetype aperta = testo.indexOf(QStringLiteral("n.<"));
    const QString conta = testo.mid(aperta + 3, testo.lastIndexOf(QLatin1Char('>')) - aperta - 3).trimmed();
    if (s.codifica == tools::Codifica_Xml::Windows1252) {
      QProcess p;
      p.start(support::pythonDiSistema(),
              {QStringLiteral(BRONDAL_SOURCE_ORACLES "/copia_xml.py"), sorgente, copia, conta});
      ASSERT_TRUE(p.waitForFinished(60000));
      ASSERT_EQ(p.exitCode(), 0) << (p.readAllStandardOutput() + p.readAllStandardError()).toStdString();
    } else {
      // Cleaned by characters: the copy is UTF-8 with the source's line count.
      const QByteArray dati = leggiFileXml(copia);
      ASSERT_EQ(QString::fromUtf8(dati).toUtf8(), dati);
      ASSERT_EQ(dati.count("\r\n"), s.righe.size());
    }
  });
}

}  // namespace
