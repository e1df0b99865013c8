#include "hall/core/QxApiClient.h"

#include "base/Log.h"
#include "engine/net/HttpClient.h"

namespace qx {

namespace {

void sendForJson(const Owner* owner, HttpRequest request, QxApiCallback callback) {
    auto onAnswer = [callback = std::move(callback), path = splitUrl(request.url).path](const HttpResponse& response) {
        const auto answer = response.ok() ? Json::parse(response.body) : std::nullopt;
        if (!answer) log::warn("No usable answer from {} (status {})", path, response.status);
        callback(response.ok(), QxApiResult::fromJson(answer.value_or(Json())));
    };
    theHttpClient->send(std::move(request), {owner, std::move(onAnswer)});
}

}  // namespace

QxApiForm& QxApiForm::add(std::string_view name, std::string_view value) {
    _text += format("{}{}={}", _text.empty() ? "" : "&", name, formEncode(value));
    return *this;
}

QxApiForm& QxApiForm::add(std::string_view name, std::int64_t value) { return add(name, std::to_string(value)); }

void QxApiClient::getDataFromUrl(std::string url, QxApiCallback callback) {
    sendForJson(this, {.url = std::move(url)}, std::move(callback));
}

void QxApiClient::postDataFromUrl(std::string url, QxApiCallback callback, std::string body) {
    sendForJson(this, {.method = "POST", .url = std::move(url), .body = std::move(body)}, std::move(callback));
}

void QxApiClient::deleteDataFromUrl(std::string url, QxApiCallback callback) {
    sendForJson(this, {.method = "DELETE", .url = std::move(url)}, std::move(callback));
}

void QxApiClient::getTextFromUrl(std::string url, TextCallback callback) {
    const auto onAnswer = [callback](const HttpResponse& response) {
        callback(response.ok(), response.ok() ? response.body : "");
    };
    theHttpClient->send({.url = std::move(url)}, {this, onAnswer});
}

}  // namespace qx
